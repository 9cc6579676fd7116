#pragma once
// The friend lobby's connection, the player's name, the live list of open
// rooms, and rooms made or joined by name.
//
// The list: roomListings holds the rooms shown, in step with their entries
// (copies of roomListingPrefab, each named after its room) under
// roomsContainer. ListOfAvilableRooms gathers every room listed with
// players since the last connection, in arrival order and with repeats; a
// join by name looks the name up there, so a room that has just emptied
// can still be asked for (the service then answers that it is gone).
//
// Scene data: lobbyConnectButton (shown once connected), connectingNotice,
// playerNameInput,
// roomsContainer, roomListingPrefab (carrying a RoomButton), noRoomsHint,
// gameVersion.
#include <string>
#include <vector>

#include "online/VsFriend_SceneManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/rooms/RoomCallbacks.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/state/ProcessState.h"
#include "platform/ui/InputField.h"

class CustomMatchmakingLobbyController : public engine::Script<CustomMatchmakingLobbyController>,
                                         public engine::RoomCallbacks {
 public:
  static constexpr int StaticRoomSize = 2;

  engine::Ref<engine::GameObject> lobbyConnectButton;
  engine::Ref<engine::GameObject> connectingNotice;  // shown until connected
  engine::Ref<engine::InputField> playerNameInput;
  std::string roomName;
  engine::Ref<engine::GameObject> roomsContainer;
  engine::Ref<engine::GameObject> roomListingPrefab;
  engine::Ref<engine::GameObject> noRoomsHint;  // shown while the list is empty
  int gameVersion = 1;
  std::vector<engine::RoomListEntry> roomListings;

  static inline std::vector<engine::RoomListEntry> ListOfAvilableRooms;
  static inline engine::Ref<CustomMatchmakingLobbyController> inst;

  void Awake() override { inst = this; }
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnConnectedToMaster() override;
  void OnRoomListUpdate(const std::vector<engine::RoomListEntry>& rooms) override;
  void OnJoinedRoom() override;
  void OnCreateRoomFailed(engine::RoomFailure code, const std::string& message) override;
  void OnJoinRoomFailed(engine::RoomFailure code, const std::string& message) override;

  void PlayerNameUpdateInputChanged(const std::string& nameInput);
  void RoomNameInputChanged(const std::string& typed) { roomName = typed; }
  void CreateRoomOnClick();
  void MatchmakingCancelOnClick();

  // Joins the listed room of that name, or shows the apology when the list
  // has rooms but not this one; with an empty list nothing happens.
  static void JoinByName(const std::string& name, VsFriend_SceneManager::Origin from);

 private:
  void AddEntry(const engine::RoomListEntry& room);
  std::vector<engine::Ref<engine::GameObject>> entries_;  // in step with roomListings

  static inline const engine::StaticValues statics_{ListOfAvilableRooms, inst};
};

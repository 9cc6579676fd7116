#pragma once
// The friend lobby's room panel: the room's name, its players in join
// order, and the start button, offered to the room's master only, that
// closes the room and moves both phones to the waiting room.
//
// Scene data: startButton, playerListingPrefab (its first child holds the
// name label), playersContainer, roomNameDisplay.
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/rooms/RoomCallbacks.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/ui/Text.h"

class CustomMatchmakingRoomController : public engine::Script<CustomMatchmakingRoomController>,
                                        public engine::RoomCallbacks {
 public:
  engine::Ref<engine::GameObject> startButton, playerListingPrefab;
  engine::Ref<engine::GameObject> playersContainer;
  engine::Ref<engine::Text> roomNameDisplay;

  void OnEnable() override;
  void OnDisable() override;

  void OnJoinedRoom() override;
  void OnPlayerEnteredRoom(const engine::NetPlayer& newPlayer) override;
  void OnPlayerLeftRoom(const engine::NetPlayer& otherPlayer) override;

  void StartGameOnClick();
  void BackOnClick();

 private:
  void ListPlayers();
};

#pragma once
// The random-opponent lobby: connects under the player's name, then joins any open room of its game
// version, or makes a new one named "Room" and a number when none is free.
//
// A refused creation (a name taken by a room made at the same moment, a
// full server) is tried again a few times with a new number and a growing
// wait; after the last refusal the player is told (noRoomMessage) and taken
// back to the menu, instead of asking a refusing server without end.
//
// It connects with its own game version, as the friend lobby does: players
// of different versions never meet, whichever lobby they came through first.
//
// Scene data: delayStartButton (shown once connected), delayCancelButton
// (shown while searching), roomSize, gameVersion, noRoomMessage.
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/rooms/RoomCallbacks.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/routines/Routine.h"
#include "platform/state/ProcessState.h"

class PhotonLobby : public engine::Script<PhotonLobby>, public engine::RoomCallbacks {
 public:
  engine::Ref<engine::GameObject> delayStartButton, delayCancelButton;
  int roomSize = 2;
  int gameVersion = 1;
  engine::Ref<engine::GameObject> noRoomMessage;

  static constexpr int kCreateAttempts = 4;        // the first one and three more
  static constexpr float kFirstRetryDelay = 0.5f;  // seconds, doubled after each refusal
  static constexpr float kNoRoomMessageSeconds = 3;

  static inline engine::Ref<PhotonLobby> inst;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnConnectedToMaster() override;
  void OnJoinRandomFailed(engine::RoomFailure code, const std::string& message) override;
  void OnCreateRoomFailed(engine::RoomFailure code, const std::string& message) override;
  void OnJoinedRoom() override { refusedCreations_ = 0; }

  void DelayStart();
  void CreateRoom();
  void DelayCancel();

  int refusedCreations() const { return refusedCreations_; }

 private:
  engine::Routine CreateRoomAfter(float seconds);
  engine::Routine GiveUp();
  int refusedCreations_ = 0;

  static inline const engine::StaticValues statics_{inst};
};

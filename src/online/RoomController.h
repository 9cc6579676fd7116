#pragma once
// Moves a player who has joined a room on to the waiting room, with a plain
// local load on each phone. The random lobby carries one; the friend lobby
// moves both phones at once with its room panel's start button instead.
#include "platform/rooms/RoomCallbacks.h"
#include "platform/routines/MonoBehaviour.h"

class RoomController : public engine::Script<RoomController>, public engine::RoomCallbacks {
 public:
  static constexpr const char* WaitingSceneName = "WaitingScene";
  static constexpr const char* MultiplayerSceneName = "MultiplayerScene";

  void OnEnable() override;
  void OnDisable() override;
  void OnJoinedRoom() override;
};

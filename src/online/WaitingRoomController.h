#pragma once
// The waiting room: the room's name, who is in it, and a timer that the
// second player takes over from the master on arrival, or when both came
// in together (one remote call, "RPC_SyncTimer"). The master alone gets the start button, and only while
// at least minPlayersToStart players are in: it closes the room and moves
// both phones to the race with the synchronised scene load. No timer starts
// the race by itself.
//
// Its object lives on into the race, where it keeps telling the player
// when the other one leaves (the label tagged "OtherPlayerLeft" names the
// player who left); a new waiting room replaces an older one at creation.
// In the waiting room the back key does what the home button does; in the
// race it is the race's own (its pause).
//
// Scene data: the networked view (a scene view), minPlayersToStart,
// maxWaitTime, maxFullRoomWaitTime, the labels, PlayButton.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/rooms/NetworkView.h"
#include "platform/rooms/RoomCallbacks.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/state/ProcessState.h"
#include "platform/ui/Text.h"

class WaitingRoomController : public engine::Script<WaitingRoomController>, public engine::RoomCallbacks {
 public:
  engine::Ref<engine::NetworkView> myPhotonView;
  int playerCount = 0;
  int roomSize = 0;
  int minPlayersToStart = 2;
  engine::Ref<engine::Text> playerCountDisplay, timerToStartDisplay, RoomNameText;
  // The players' nicknames, one a line, in join order.
  engine::Ref<engine::Text> playerNamesDisplay;
  bool readyToCountDown = false, readyToStart = false, startingGame = false;
  float timerToStartGame = 0, notFullRoomTimer = 0, fullRoomTimer = 0;
  float maxWaitTime = 0, maxFullRoomWaitTime = 0;
  engine::Ref<engine::GameObject> PlayButton;

  static inline engine::Ref<WaitingRoomController> waitingRoomController;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnPlayerEnteredRoom(const engine::NetPlayer& newPlayer) override;
  void OnPlayerLeftRoom(const engine::NetPlayer& otherPlayer) override;

  void PlayerCountUpdate();
  void RPC_SyncTimer(float timeIn);
  void ResetTimer();
  void StartGame();
  void DelayCancel();

  // "PhotonRoomName": the digits of a room's name read as one number (Room0407
  // gives 407, Room12x3 gives 123); 0 for a name without digits or whose
  // digits do not fit a 32-bit number.
  static int RoomNameDigits(const std::string& name);
  // "{0:00}": the nearest whole number, at least two digits (-3.4 gives -03).
  static std::string TwoDigits(float value);

 private:
  void WaitingForMorePlayers();
  // The master's timer to the other players (not kept for later joiners).
  void SendTimer();

  static inline const engine::StaticValues statics_{waitingRoomController};
};

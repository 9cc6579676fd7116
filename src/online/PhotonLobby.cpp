/*
 * Carries the player from the lobby into a room, one callback at a time: connecting shows the
 * start button, DelayStart asks for a random room, and a failure there leads to CreateRoom.
 * Refused creations loop back through CreateRoomAfter until the attempts run out, when GiveUp
 * shows its message and leaves through DelayCancel.
 */
#include "online/PhotonLobby.h"

#include <cmath>

#include "online/RoomSession.h"
#include "platform/log/Debug.h"
#include "platform/random/Random.h"
#include "platform/rooms/RoomClient.h"

using namespace engine;

void PhotonLobby::OnEnable() { RoomClient::AddCallbackTarget(this); }
void PhotonLobby::OnDisable() { RoomClient::RemoveCallbackTarget(this); }

void PhotonLobby::Start() {
  inst = this;
  // The waiting room shows both players by name.
  RoomClient::SetNickName(online::ChosenNickName());
  RoomClient::SetGameVersion(std::to_string(gameVersion));
  StartCoroutine(online::ConnectOrReuse([this] { OnConnectedToMaster(); }));
}

void PhotonLobby::OnConnectedToMaster() {
  RoomClient::AutomaticallySyncScene = true;
  if (delayStartButton) delayStartButton->SetActive(true);
}

void PhotonLobby::DelayStart() {
  if (delayStartButton) delayStartButton->SetActive(false);
  if (delayCancelButton) delayCancelButton->SetActive(true);
  RoomClient::JoinRandomRoom();
  Debug::Log("Delay Start");
}

void PhotonLobby::OnJoinRandomFailed(RoomFailure, const std::string&) { CreateRoom(); }

void PhotonLobby::CreateRoom() {
  Debug::Log("Creating room now");
  const int number = Random::Range(0, 10000);
  RoomClient::CreateRoom("Room" + std::to_string(number), {roomSize, true, true});
  Debug::Log(std::to_string(number));
}

void PhotonLobby::OnCreateRoomFailed(RoomFailure, const std::string& message) {
  ++refusedCreations_;
  if (refusedCreations_ >= kCreateAttempts) {
    Debug::LogWarning("No room could be made (" + message + "); back to the menu");
    StartCoroutine(GiveUp());
    return;
  }
  Debug::Log("Failed to create room... trying again");
  // The exponent is one less than the count, so refusals one to three wait 0.5, 1 and 2 seconds.
  // The fourth reaches kCreateAttempts above and gives up instead.
  StartCoroutine(CreateRoomAfter(kFirstRetryDelay * std::pow(2.0f, static_cast<float>(refusedCreations_ - 1))));
}

Routine PhotonLobby::CreateRoomAfter(float seconds) {
  co_await WaitForSeconds(seconds);
  CreateRoom();
}

Routine PhotonLobby::GiveUp() {
  if (delayCancelButton) delayCancelButton->SetActive(false);
  if (noRoomMessage) noRoomMessage->SetActive(true);
  // The message stays up for this long before DelayCancel starts loading the menu.
  co_await WaitForSeconds(kNoRoomMessageSeconds);
  DelayCancel();
}

void PhotonLobby::DelayCancel() {
  StopAllCoroutines();  // a retry under way does not ask once the player has left
  if (delayCancelButton) delayCancelButton->SetActive(false);
  if (delayStartButton) delayStartButton->SetActive(true);
  online::LeaveRoomAndLobby();
  // Started after StopAllCoroutines, which would otherwise end this routine too and leave the
  // player in the lobby.
  StartCoroutine(online::HomeButton_DisconnectAndLoad());
}

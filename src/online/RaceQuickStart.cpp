/*
 * Finds its way into a two-player race through room callbacks: connect, try a random room, create
 * one if that fails, then wait. Joining a room and seeing another player enter both lead to
 * StartWhenReady. Registration follows OnEnable and OnDisable, so a disabled object takes no part.
 */
#include "online/RaceQuickStart.h"

#include <string>

#include "online/OnlineTags.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/random/Random.h"
#include "platform/rooms/RoomClient.h"
#include "platform/scene/SceneManager.h"
#include "prefs/Keys.h"

using namespace engine;

void RaceQuickStart::OnEnable() { RoomClient::AddCallbackTarget(this); }
void RaceQuickStart::OnDisable() { RoomClient::RemoveCallbackTarget(this); }

void RaceQuickStart::Start() {
  // With this on, the other phone follows the level the master loads.
  RoomClient::AutomaticallySyncScene = true;
  RoomClient::SetGameVersion(std::to_string(gameVersion));
  std::string name = PlayerPrefs::GetString(prefs::keys::NewGUSTName);
  if (name.empty()) name = "Player " + std::to_string(Random::Range(0, 1000));
  RoomClient::SetNickName(name);
  // When the connection is already up, no new connection event is due, so the handler is called
  // directly.
  if (RoomClient::IsConnectedAndReady()) return OnConnectedToMaster();
  if (!RoomClient::ConnectUsingSettings()) Show("The race service cannot be reached");
}

void RaceQuickStart::Show(const std::string& text) {
  Debug::Log("RaceQuickStart: " + text);
  if (StatusText) StatusText->text = text;
}

void RaceQuickStart::OnConnectedToMaster() {
  Show("Looking for an opponent...");
  RoomClient::JoinRandomRoom();
}

void RaceQuickStart::OnJoinRandomFailed(RoomFailure, const std::string&) { CreateRoom(); }

// A refused creation, for instance over a name already in use, is tried again with a newly drawn
// number.
void RaceQuickStart::OnCreateRoomFailed(RoomFailure, const std::string&) { CreateRoom(); }

void RaceQuickStart::CreateRoom() {
  const std::string name = "Room" + std::to_string(Random::Range(0, 10000));
  Debug::Log("Creating room now " + name);
  RoomClient::CreateRoom(name, {2, true, true});
}

void RaceQuickStart::OnJoinedRoom() {
  Show("Waiting for an opponent...");
  StartWhenReady();
}

void RaceQuickStart::OnPlayerEnteredRoom(const NetPlayer&) { StartWhenReady(); }

void RaceQuickStart::StartWhenReady() {
  const CurrentRoom* room = RoomClient::currentRoom();
  // A room's creator arrives alone and stops at the count; the second arrival runs this again, and
  // the guest stops at the master test.
  if (!room || room->playerCount() < 2 || !RoomClient::IsMasterClient()) return;
  // Closed before loading, so that a random join cannot land in a race that has begun.
  RoomClient::SetRoomOpen(false);
  RoomClient::LoadLevel(online_tags::MultiplayerScene);
}

void RaceQuickStart::OnDisconnected(DisconnectCause) { Show("The race service cannot be reached"); }

void RaceQuickStart::HomeButton() {
  RoomClient::Disconnect();
  SceneManager::LoadScene(online_tags::MainMenu);
}

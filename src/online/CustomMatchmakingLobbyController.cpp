/*
 * Runs the friend lobby from the connection to the request for a room. Start opens or reuses the
 * connection, and OnConnectedToMaster then resets the room lists and shows the connected state.
 * From there the service's list updates feed both the shown entries and the list that JoinByName
 * searches. A request to create or join is announced to VsFriend_SceneManager first, and the later
 * callbacks tell it whether the room was joined or refused.
 */
#include "online/CustomMatchmakingLobbyController.h"

#include "online/RoomButton.h"
#include "online/RoomSession.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/rooms/RoomClient.h"
#include "prefs/Keys.h"

using namespace engine;
namespace keys = prefs::keys;

namespace {
// Looked up afresh at each use and possibly null, so callers test the result before using it.
VsFriend_SceneManager* Panels() { return VsFriend_SceneManager::inst.get(); }
}  // namespace

// Registration follows the enabled state, so the service does not call a disabled controller.
void CustomMatchmakingLobbyController::OnEnable() { RoomClient::AddCallbackTarget(this); }
void CustomMatchmakingLobbyController::OnDisable() { RoomClient::RemoveCallbackTarget(this); }

void CustomMatchmakingLobbyController::Start() {
  RoomClient::SetGameVersion(std::to_string(gameVersion));
  StartCoroutine(online::ConnectOrReuse([this] { OnConnectedToMaster(); }));
  Debug::Log("Connecting to the room service, game version " + std::to_string(gameVersion));
}

void CustomMatchmakingLobbyController::OnConnectedToMaster() {
  Debug::Log("OnConnectedToMaster successfully ");
  // Needed for the room panel's LoadLevel, called by the master, to take the other phone along.
  RoomClient::AutomaticallySyncScene = true;
  if (lobbyConnectButton) lobbyConnectButton->SetActive(true);
  if (connectingNotice) connectingNotice->SetActive(false);
  roomListings.clear();
  ListOfAvilableRooms.clear();
  const std::string nickName = online::ChosenNickName();
  RoomClient::SetNickName(nickName);
  if (playerNameInput) playerNameInput->text = nickName;
}

// The name goes to the connection and to the preferences together, so it holds now and outlasts
// this session.
void CustomMatchmakingLobbyController::PlayerNameUpdateInputChanged(const std::string& nameInput) {
  RoomClient::SetNickName(nameInput);
  PlayerPrefs::SetString(keys::NickName, nameInput);
}

void CustomMatchmakingLobbyController::CreateRoomOnClick() {
  Debug::Log("Creating room now");
  // The panel hears of the request before the service does, so the answer, joined or refused,
  // finds it prepared.
  if (VsFriend_SceneManager* panels = Panels()) panels->RoomRequested(VsFriend_SceneManager::Origin::CreateRoom);
  RoomClient::CreateRoom(roomName, {StaticRoomSize, true, true});
}

void CustomMatchmakingLobbyController::OnJoinedRoom() {
  if (VsFriend_SceneManager* panels = Panels()) panels->RoomJoined();
}

void CustomMatchmakingLobbyController::OnCreateRoomFailed(RoomFailure code, const std::string& message) {
  Debug::Log("Tried to create a new room but failed, there must already be a room with the same name");
  Debug::Log(message);
  if (VsFriend_SceneManager* panels = Panels()) panels->RoomRefused(code);
}

void CustomMatchmakingLobbyController::OnJoinRoomFailed(RoomFailure code, const std::string& message) {
  Debug::Log("Joining the room failed: " + message);
  if (VsFriend_SceneManager* panels = Panels()) panels->RoomRefused(code);
}

void CustomMatchmakingLobbyController::MatchmakingCancelOnClick() {
  Debug::Log("MatchmakingCancelOnClick");
  if (RoomClient::InLobby()) RoomClient::LeaveLobby();
  if (VsFriend_SceneManager* panels = Panels()) panels->CreateRoomOut();
}

// Treats the update as a set of changes: each room it names is first taken off the list, then put
// back at the end if it has players and is open and visible. A room it does not name stays as it
// was. A shown room that comes back closed with 2 players is therefore dropped, while one that
// comes back open with 1 player is listed again with the new count.
void CustomMatchmakingLobbyController::OnRoomListUpdate(const std::vector<RoomListEntry>& rooms) {
  for (const RoomListEntry& room : rooms) {
    Debug::Log("OnRoomListUpdate0");
    for (size_t i = 0; i < roomListings.size(); ++i) {
      if (roomListings[i].name != room.name) continue;
      Debug::Log("OnRoomListUpdate1");
      // Hidden before Destroy, so the entry is out of sight even if its removal is deferred.
      if (entries_[i]) {
        entries_[i]->SetActive(false);
        Destroy(entries_[i].get());
      }
      roomListings.erase(roomListings.begin() + static_cast<std::ptrdiff_t>(i));
      entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
    if (room.playerCount == 0) continue;
    Debug::Log("OnRoomListUpdate2");
    if (room.isOpen && room.isVisible) {
      Debug::Log("OnRoomListUpdate3");
      AddEntry(room);
    }
  }
  Debug::Log("OnRoomListUpdate4");
  if (noRoomsHint) noRoomsHint->SetActive(roomListings.empty());
  // The whole current list is appended at each update, so a room that stays through three updates
  // is in here three times; JoinByName stops at the first match.
  ListOfAvilableRooms.insert(ListOfAvilableRooms.end(), roomListings.begin(), roomListings.end());
}

void CustomMatchmakingLobbyController::AddEntry(const RoomListEntry& room) {
  roomListings.push_back(room);
  GameObject* entry = nullptr;
  if (roomListingPrefab && roomsContainer) {
    entry = Instantiate(*roomListingPrefab, &roomsContainer->transform);
    entry->name = room.name;
    if (RoomButton* button = entry->GetComponent<RoomButton>()) {
      button->SetRoom(room.name, room.maxPlayers, room.playerCount);
    }
  }
  // A slot is added even when the prefab or the container is unset; it is then null, and
  // OnRoomListUpdate tests for that before destroying.
  entries_.emplace_back(entry);
}

void CustomMatchmakingLobbyController::JoinByName(const std::string& name, VsFriend_SceneManager::Origin from) {
  if (ListOfAvilableRooms.empty()) return;
  // The match is exact, capitals included.
  for (const RoomListEntry& listed : ListOfAvilableRooms) {
    if (listed.name != name) continue;
    Debug::Log("This room exists !");
    if (VsFriend_SceneManager* panels = Panels()) panels->RoomRequested(from);
    RoomClient::JoinRoom(name);
    return;
  }
  Debug::Log("This room NOT exists !");
  if (VsFriend_SceneManager* panels = Panels()) panels->NameNotListed();
}

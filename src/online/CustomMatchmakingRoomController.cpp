/*
 * Keeps the room panel in line with the room this phone is in. Joining, a player entering and a
 * player leaving all lead to ListPlayers, which rebuilds the whole list from the current room
 * instead of patching it. From the panel, the master starts the game, or either player goes back.
 */
#include "online/CustomMatchmakingRoomController.h"

#include "online/RoomController.h"
#include "online/RoomSession.h"
#include "platform/rooms/RoomClient.h"
#include "platform/scene/SceneManager.h"

using namespace engine;

void CustomMatchmakingRoomController::OnEnable() { RoomClient::AddCallbackTarget(this); }
void CustomMatchmakingRoomController::OnDisable() { RoomClient::RemoveCallbackTarget(this); }

void CustomMatchmakingRoomController::OnJoinedRoom() {
  if (roomNameDisplay && RoomClient::currentRoom()) roomNameDisplay->text = RoomClient::currentRoom()->name;
  if (startButton) startButton->SetActive(RoomClient::IsMasterClient());
  ListPlayers();
}

void CustomMatchmakingRoomController::OnPlayerEnteredRoom(const NetPlayer&) { ListPlayers(); }

void CustomMatchmakingRoomController::OnPlayerLeftRoom(const NetPlayer&) {
  ListPlayers();
  // The player who left may have been the master, and this phone may have taken over the role, so
  // the start button is offered here as well.
  if (RoomClient::IsMasterClient() && startButton) startButton->SetActive(true);
}

void CustomMatchmakingRoomController::ListPlayers() {
  if (!playersContainer) return;
  const auto& children = playersContainer->transform.children();
  // Old listings are hidden as well as destroyed, so they do not show beside the new ones if
  // removal is deferred.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    (*it)->gameObject().SetActive(false);
    Destroy(&(*it)->gameObject());
  }
  const CurrentRoom* room = RoomClient::currentRoom();
  if (!room || !playerListingPrefab) return;
  for (const NetPlayer& player : room->players) {
    GameObject* listing = Instantiate(*playerListingPrefab, &playersContainer->transform);
    listing->name = "Player" + std::to_string(player.actorNumber);
    if (!listing->transform.children().empty()) {
      if (Text* label = listing->transform.children().front()->gameObject().GetComponent<Text>()) {
        label->text = player.nickName;
      }
    }
  }
}

void CustomMatchmakingRoomController::StartGameOnClick() {
  if (!RoomClient::IsMasterClient()) return;
  // Closed before the level loads, so nobody can join during the move.
  RoomClient::SetRoomOpen(false);
  RoomClient::LoadLevel(RoomController::WaitingSceneName);
}

void CustomMatchmakingRoomController::BackOnClick() {
  online::LeaveRoomAndLobby();
  // Reloading the active scene puts the lobby's panels back to their starting state.
  SceneManager::LoadScene(SceneManager::activeSceneName());
}

/*
 * Fills one room entry and, on a tap, asks the lobby controller to join by the stored name, not by
 * the label's text.
 */
#include "online/RoomButton.h"

#include "online/CustomMatchmakingLobbyController.h"

void RoomButton::SetRoom(const std::string& nameInput, int sizeInput, int countInput) {
  // Kept even when the labels are unset, since a join reads roomName.
  roomName = nameInput;
  roomSize = sizeInput;
  playerCount = countInput;
  if (nameText) nameText->text = nameInput;
  if (sizeText) sizeText->text = std::to_string(countInput) + "/" + std::to_string(sizeInput);
}

void RoomButton::JoinRoomOnClick() {
  CustomMatchmakingLobbyController::JoinByName(roomName, VsFriend_SceneManager::Origin::JoinRoomList);
}

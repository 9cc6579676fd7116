/*
 * Listens for room callbacks between OnEnable and OnDisable, and loads the waiting scene once this
 * player is in a room.
 */
#include "online/RoomController.h"

#include "platform/log/Debug.h"
#include "platform/rooms/RoomClient.h"
#include "platform/scene/SceneManager.h"

using namespace engine;

void RoomController::OnEnable() { RoomClient::AddCallbackTarget(this); }
void RoomController::OnDisable() { RoomClient::RemoveCallbackTarget(this); }

void RoomController::OnJoinedRoom() {
  Debug::Log("OnJoinedRoom");
  SceneManager::LoadScene(WaitingSceneName);
}

/*
 * Creates the car through RoomClient, not a plain Instantiate, so it is networked.
 */
#include "online/GameSetupController.h"

#include "platform/log/Debug.h"
#include "platform/rooms/RoomClient.h"

using namespace engine;

void GameSetupController::Start() {
  Debug::Log("Creating Player");
  RoomClient::Instantiate(kPlayerTemplate, {0, 0, 0});
}

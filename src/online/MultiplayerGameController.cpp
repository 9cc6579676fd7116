/*
 * Prepares the process for a fresh online race, then puts this phone's own objects into the room.
 * Awake has to do the clearing because static fields and stored preferences outlive a scene. Start
 * creates the networked objects only afterwards, so what their scripts register is not wiped
 * again.
 */
#include "online/MultiplayerGameController.h"

#include "online/CarGameObjectHolder.h"
#include "online/OnlineTags.h"
#include "online/PhotonEnimeyCarsController.h"
#include "online/PhotonPlayerController.h"
#include "online/PhotonPlayerMovement.h"
#include "online/Photon_ButtonManager.h"
#include "online/Photon_SceneManager.h"
#include "online/Photon_ScoreManager.h"
#include "platform/log/Debug.h"
#include "platform/rooms/RoomClient.h"
#include "platform/time/Time.h"
#include "population/OnlineSpawns.h"
#include "run/OnlineRepairHooks.h"

using namespace engine;

void MultiplayerGameController::Awake() {
  Time::timeScale = 1;
  PhotonEnimeyCarsController::ClearMailbox();
  PhotonPlayerMovement::ResetSteering();
  PhotonPlayerController::other_carnumber = 0;
  PhotonPlayerController::OpponentFinished = false;
  Photon_ButtonManager::popup_for_once = true;
  CarGameObjectHolder::CarReparePersantage = 0;
  Photon_SceneManager::AddFuleCanReword = false;
  Photon_ScoreManager::CurrentDistanceTraveled = 0;
  Photon_ScoreManager::CoinCollectedCounter = 0;
  // The live instances of the last race's scene are gone; this scene's own
  // take their place as they start.
  Photon_SceneManager::inst = nullptr;
  PhotonPlayerController::inst = nullptr;
  PhotonEnimeyCarsController::inst = nullptr;
  // Stays null until this phone's own PhotonEnimeyCarsController starts and registers itself.
  OnlineSpawns::Messages = nullptr;
  // A function, not a stored answer: the role is asked for at each call, so a change of master is
  // seen.
  OnlineSpawns::IsMaster = [] { return PhotonPlayerController::DrawsTheSpawns(); };
  OnlineRepairHooks::AlertForNewFixCar = [](bool alert) {
    // inst was cleared just above and is set later, so it is looked up when the alert comes; an
    // alert before that is dropped.
    if (Photon_SceneManager::inst) Photon_SceneManager::inst->AlertForNewFixCar(alert);
  };
  OnlineRepairHooks::GameOverForNewFixCar = [] {
    if (Photon_SceneManager::inst) Photon_SceneManager::inst->GameOverForNewFixCar();
  };
}

void MultiplayerGameController::Start() {
  Debug::Log("Creating Player");
  RoomClient::Instantiate(online_tags::PlayerTemplate, {0, 0, 0});
  Debug::Log("Create Enimey Cars");
  RoomClient::Instantiate(online_tags::SpawnsTemplate, {0, 0, 0});
}

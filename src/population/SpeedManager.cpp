/*
 * Halts and restarts the road by two means: shared pause flags, and calls that end or renew the
 * spawners' timers. ResumeEverything also renews the coin and speed-up timers, which pausing
 * leaves alone.
 */
#include "population/SpeedManager.h"

#include "population/EnergySpawnerNew.h"
#include "population/Enimey_SpawnerMode2.h"
#include "population/EnimyScript.h"
#include "population/ObstaclesSpawner.h"
#include "population/OilSpotMovement.h"
#include "population/SpawnCollectedCoinsAndPowerups.h"
#include "run/TestMovement.h"

// A scene without one of the spawners has nothing of it to stop or resume.

void SpeedManager::PasuseEverything() {
  OilSpotMovement::IsPasueEverything = true;
  // Unlike the spawners, TestMovement::inst is used without a test, so a scene that pauses must
  // have one.
  TestMovement::inst->isPauseGame = true;
  EnimyScript::IsPasueEverything = true;
  if (auto& traffic = Enimey_SpawnerMode2::ES) traffic->StopInvoking();
  if (auto& energy = EnergySpawnerNew::inst) {
    energy->StopInvoking();
    energy->StopInvoking();
  }
  if (auto& obstacles = ObstaclesSpawner::inst) obstacles->StopInvoking();
}

// An instance method because it is registered as an operation by name; pausing is static and needs
// no object.
void SpeedManager::ResumeEverything() {
  OilSpotMovement::IsPasueEverything = false;
  TestMovement::inst->isPauseGame = false;
  EnimyScript::IsPasueEverything = false;
  if (auto& traffic = Enimey_SpawnerMode2::ES) traffic->ResumeInvoking();
  if (auto& energy = EnergySpawnerNew::inst) {
    energy->ResumeInvoking();
    energy->ResumeInvoking();
  }
  if (auto& obstacles = ObstaclesSpawner::inst) obstacles->ResumeInvoking();
  if (auto& items = SpawnCollectedCoinsAndPowerups::inst) items->ResumeInvoking();
}

/*
 * Shared steps for leaving a run by reloading its scene. Callers settle the clock first, by saving
 * or clearing the timers, then lift the pause flags and reload last.
 */
#include "runflow/RunFlowSteps.h"

#include <string>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/SceneManager.h"
#include "population/EnimyScript.h"
#include "population/OilSpotMovement.h"
#include "prefs/Consts.h"
#include "prefs/Keys.h"
#include "run/NewCarMovement.h"
#include "run/TestMovement.h"
#include "run/testmovecar.h"

namespace runflow {

using engine::PlayerPrefs;
namespace keys = prefs::keys;

void ClearRunPauseFlags() {
  // Two of the flags live on instances, so both objects must still exist here.
  NewCarMovement::inst->isTouchingAfterGameOver = false;
  OilSpotMovement::IsPasueEverything = false;
  TestMovement::inst->isPauseGame = false;
  EnimyScript::IsPasueEverything = false;
}

void SaveRunTimers() {
  // Needs a live car; a timer at 12.9 is saved as 12.
  const testmovecar& car = *testmovecar::inst;
  testmovecar::SetTimer(static_cast<int>(car.getTimer1()), static_cast<int>(car.getTimer2()));
}

void ClearRunTimers() { testmovecar::SetTimer(0, 0); }

void ReloadActiveScene() {
  const std::string scene = engine::SceneManager::activeSceneName();
  engine::SceneManager::LoadScene(scene);
}

}  // namespace runflow

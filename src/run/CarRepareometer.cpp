/*
 * Turns a value into a needle angle and, in the online race, tests that angle against two limits.
 * The dial runs down from 225 to -47, so low values trip them: on a 0 to 100 range, 25 gives 157
 * and alerts, 5 gives 211 and ends the race.
 */
#include "run/CarRepareometer.h"

#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/scene/SceneManager.h"
#include "run/AngleLerp.h"
#include "run/OnlineRepairHooks.h"
#include "run/testmovecar.h"

using namespace engine;

namespace {
constexpr float kAlertAngle = 155;
constexpr float kWreckedAngle = 200;
}  // namespace

void CarRepareometer::ChangeCarRepareometerAngle(float value, float min, float max) {
  const float angle = DialAngle(MinAngle, MaxAngle, value, min, max);
  carRepareometer->transform().SetEulerAngles({0, 0, angle});
  if (SceneManager::activeSceneName() != "MultiplayerScene") return;
  if (OnlineRepairHooks::AlertForNewFixCar) OnlineRepairHooks::AlertForNewFixCar(angle >= kAlertAngle);
  if (angle >= kWreckedAngle) {
    Debug::Log("*********************** Game Over *********************** ");
    if (OnlineRepairHooks::GameOverForNewFixCar) OnlineRepairHooks::GameOverForNewFixCar();
  }
}

void CarRepareometer::Reset() {
  // Passing the dial's own angles as the range makes value 0 land on angle 0, below both limits.
  ChangeCarRepareometerAngle(0, MinAngle, MaxAngle);
  testmovecar::CarReparePersantage = 0;
}

/*
 * Places one obstacle template per timer tick in one of three ways: a local draw, a master's draw
 * that is then sent on, or a placing of received values. The height comes from the spawn points in
 * all three, while x and the template index come from the draw or the preferences. A tick after
 * the run has stopped cancels the timer, and ResumeInvoking registers it again.
 */
#include "population/ObstaclesSpawner.h"

#include "platform/prefs/PlayerPrefs.h"
#include "platform/random/Random.h"
#include "population/OnlineSpawns.h"
#include "population/SpawnRules.h"
#include "prefs/Keys.h"

using namespace engine;
namespace keys = prefs::keys;

namespace {

constexpr float kObstaclePeriod = 4.5f;
constexpr float kResumedObstaclePeriod = 6;
constexpr const char* kSpawner = "ObstaclesSpawner";

}  // namespace

ObstaclesSpawner::ObstaclesSpawner() {
  RegisterOperation("InstantiateObstacles", &ObstaclesSpawner::InstantiateObstacles);
}

void ObstaclesSpawner::Start() {
  inst = this;
  InvokeRepeating("InstantiateObstacles", StartInstantiateObjects.at(0), kObstaclePeriod);
}

void ObstaclesSpawner::InstantiateObstacles() {
  // Drawn before any check, so even a tick that places nothing uses up a random number; on the
  // other phone the received index replaces it.
  int index = Random::Range(0, static_cast<int>(NewObstacles.size()));
  if (!spawn_rules::RunIsDriving()) {
    CancelInvoke();
    return;
  }
  const SpwonItemPositions& points = *itemPositions;
  if (spawn_rules::DrawsLocally()) {
    const GameObject& original = spawn_rules::TemplateAt(NewObstacles, index, kSpawner);
    const Vector3 at = spawn_rules::SpawnPoint(points, spawn_rules::LaneLeavingOutTheLast(points));
    // A local race keeps the template's own depth; the shared path below places at z 0.
    Instantiate(original, {at.x, at.y, original.transform.position().z}, original.transform.eulerAngles());
    return;
  }
  const float y = spawn_rules::SpawnPoint(points, 0).y;
  const bool master = OnlineSpawns::IsMasterPhone();
  float x = 0;
  if (master) {
    x = spawn_rules::SpawnPoint(points, spawn_rules::AnyLane(points)).x;
  } else {
    if (!OnlineSpawns::PlacingReceived()) return;
    x = PlayerPrefs::GetFloat(keys::ObstaclesPosition);
    index = PlayerPrefs::GetInt(keys::ObstaclesNumber);
  }
  const GameObject& original = spawn_rules::TemplateAt(NewObstacles, index, kSpawner);
  Instantiate(original, {x, y, 0}, original.transform.eulerAngles());
  if (master) OnlineSpawns::Sender().Call_RPC_SetObstaclesPositions(x, index);
}

void ObstaclesSpawner::StopInvoking() {}

void ObstaclesSpawner::ResumeInvoking() {
  InvokeRepeating("InstantiateObstacles", StartInstantiateObjects.at(0), kResumedObstaclePeriod);
}

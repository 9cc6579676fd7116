/*
 * Two repeating timers each place one kind of item while the run is driving. Both ticks go through
 * PlaceAtAnyLane, which takes one of three paths: a local draw, a master draw that is also sent to
 * the other phone, or placing the x last received. The timers find their callbacks by the names
 * registered in the constructor, so the strings must match.
 */
#include "population/EnergySpawnerNew.h"

#include "platform/prefs/PlayerPrefs.h"
#include "population/OnlineSpawns.h"
#include "population/SpawnRules.h"
#include "prefs/Keys.h"

using namespace engine;
namespace keys = prefs::keys;

namespace {

constexpr float kEnergyCanPeriod = EnergySpawnerNew::kEnergyCanPeriod;
constexpr float kRepairKitPeriod = EnergySpawnerNew::kRepairKitPeriod;

}  // namespace

EnergySpawnerNew::EnergySpawnerNew() {
  RegisterOperation("InstantiateFuleCan", &EnergySpawnerNew::InstantiateFuleCan);
  RegisterOperation("InstantiateFixTheCar", &EnergySpawnerNew::InstantiateFixTheCar);
}

void EnergySpawnerNew::Start() {
  inst = this;
  // at() throws if the scene lists fewer than two delays. With the defaults, cans are due at 5,
  // 10, 15 s and kits at 14, 34, 54 s.
  InvokeRepeating("InstantiateFuleCan", StartInstantiateObjects.at(0), kEnergyCanPeriod);
  InvokeRepeating("InstantiateFixTheCar", StartInstantiateObjects.at(1), kRepairKitPeriod);
}

void EnergySpawnerNew::InstantiateFuleCan() {
  if (!spawn_rules::RunIsDriving()) return;
  PlaceAtAnyLane(*EnergyCan, transform().eulerAngles());
}

void EnergySpawnerNew::InstantiateFixTheCar() {
  if (!spawn_rules::RunIsDriving()) {
    // Called without a name, this ends the can timer too, so neither item comes back until
    // ResumeInvoking registers both.
    CancelInvoke();
    return;
  }
  PlaceAtAnyLane(*FixTheCar, FixTheCar->transform.eulerAngles());
}

// `localRotation` is the item's turn when this phone draws for itself; the
// shared draws keep the template's.
void EnergySpawnerNew::PlaceAtAnyLane(const GameObject& original, Vector3 localRotation) {
  const SpwonItemPositions& points = *itemPositions;
  if (spawn_rules::DrawsLocally()) {
    const Vector3 at = spawn_rules::SpawnPoint(points, spawn_rules::AnyLane(points));
    Instantiate(original, {at.x, at.y, 0}, localRotation);
    return;
  }
  if (OnlineSpawns::IsMasterPhone()) {
    const float x = spawn_rules::SpawnPoint(points, spawn_rules::AnyLane(points)).x;
    // The height is that of spawn point 0 whatever lane was drawn. Only x is sent; the receiving
    // phone uses its own spawner's y.
    Instantiate(original, {x, spawn_rules::SpawnPoint(points, 0).y, 0}, original.transform.eulerAngles());
    OnlineSpawns::Sender().Call_RPC_SetFixAndEnergyPositions(x);
    return;
  }
  if (!OnlineSpawns::PlacingReceived()) return;
  const float x = PlayerPrefs::GetFloat(keys::FixAndEnergyPositions);
  Instantiate(original, {x, transform().position().y, 0}, original.transform.eulerAngles());
}

void EnergySpawnerNew::StopInvoking() {}

void EnergySpawnerNew::ResumeInvoking() {
  InvokeRepeating("InstantiateFuleCan", StartInstantiateObjects.at(0), kEnergyCanPeriod);
  InvokeRepeating("InstantiateFixTheCar", StartInstantiateObjects.at(1), kRepairKitPeriod);
}

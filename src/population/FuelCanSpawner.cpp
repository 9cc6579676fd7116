/*
 * Places fuel cans and barrels from two repeating timers that share one placing routine. A tick
 * first checks the run, then gets a lane index and a template index: drawn here for a local race
 * or on the master, read from the preferences on the other phone. The can is created before the
 * master sends both indices, and they mean the same on both phones because Start fills the same x
 * list.
 */
#include "population/FuelCanSpawner.h"

#include <stdexcept>
#include <string>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/random/Random.h"
#include "population/OnlineSpawns.h"
#include "population/SpawnRules.h"
#include "prefs/Keys.h"

using namespace engine;
namespace keys = prefs::keys;

namespace {

constexpr float kFuelCanDelay = 6;
constexpr float kFuelCanPeriod = 10;
constexpr float kBarrelDelay = 32;
constexpr float kBarrelPeriod = 20;
constexpr int kFuelCanTemplate = 1;
constexpr int kBarrelTemplate = 2;
constexpr const char* kSpawner = "FuelCanSpawner";

}  // namespace

FuelCanSpawner::FuelCanSpawner() {
  RegisterOperation("InstantiateFuleCan", &FuelCanSpawner::InstantiateFuleCan);
  RegisterOperation("InstantiateBarrelCan", &FuelCanSpawner::InstantiateBarrelCan);
}

void FuelCanSpawner::Start() {
  inst = this;
  spawn_positions_X = {2.75f, 1, -1, -2.75f};
  InvokeRepeating("InstantiateFuleCan", kFuelCanDelay, kFuelCanPeriod);
  InvokeRepeating("InstantiateBarrelCan", kBarrelDelay, kBarrelPeriod);
}

void FuelCanSpawner::InstantiateFuleCan() { PlaceCan(Can::Fuel); }

void FuelCanSpawner::InstantiateBarrelCan() { PlaceCan(Can::Barrel); }

void FuelCanSpawner::PlaceCan(Can can) {
  if (!spawn_rules::RunIsDriving()) {
    CancelInvoke();
    return;
  }
  const bool fuel = can == Can::Fuel;
  int canTemplate = fuel ? kFuelCanTemplate : kBarrelTemplate;
  int lane = 0;
  const bool shared = !spawn_rules::DrawsLocally();
  const bool master = shared && OnlineSpawns::IsMasterPhone();
  if (shared && !master) {
    // A plain timer tick on the other phone ends here; only one run inside a ReceivedSpawn scope
    // goes on to the stored pair.
    if (!OnlineSpawns::PlacingReceived()) return;
    lane = PlayerPrefs::GetInt(fuel ? keys::FulePosition : keys::BarrelCanPosition);
    canTemplate = PlayerPrefs::GetInt(fuel ? keys::FuleNumber : keys::BarrelCanNumber);
  } else {
    // The upper bound is excluded, so four positions give 0 to 3.
    lane = Random::Range(0, static_cast<int>(spawn_positions_X.size()));
  }
  // The lane may come from the preferences, so it is checked before it is used as an index; 4
  // throws here.
  if (lane < 0 || lane >= static_cast<int>(spawn_positions_X.size())) {
    throw std::out_of_range(std::string(kSpawner) + ": there is no x position " + std::to_string(lane));
  }
  const GameObject& original = spawn_rules::TemplateAt(Fuel_Can_Extra, canTemplate, kSpawner);
  Instantiate(original, {spawn_positions_X[static_cast<size_t>(lane)], transform().position().y, 0},
              original.transform.eulerAngles());
  // In a local race master is false too, so nothing is sent.
  if (!master) return;
  if (fuel) {
    OnlineSpawns::Sender().Call_RPC_SetFulePositions(lane, canTemplate);
  } else {
    OnlineSpawns::Sender().Call_RPC_SetBarrelCanPositions(lane, canTemplate);
  }
}

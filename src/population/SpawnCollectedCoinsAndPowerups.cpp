/*
 * Runs three repeating timers for coins, speed-ups and coin shapes. Each tick checks the run
 * first, then goes to PlaceOnTheRoad with a lane drawn here or, in the shared race, to
 * PlaceShared, where the master draws x and sends it and the other phone places the received one.
 */
#include "population/SpawnCollectedCoinsAndPowerups.h"

#include "platform/prefs/PlayerPrefs.h"
#include "platform/random/Random.h"
#include "population/OnlineSpawns.h"
#include "population/SpawnRules.h"
#include "prefs/Keys.h"

using namespace engine;
namespace keys = prefs::keys;

namespace {

constexpr float kCoinPeriod = SpawnCollectedCoinsAndPowerups::kCoinPeriod;
constexpr float kSpeedUpPeriod = SpawnCollectedCoinsAndPowerups::kSpeedUpPeriod;
constexpr float kCoinShapePeriod = SpawnCollectedCoinsAndPowerups::kCoinShapePeriod;
constexpr float kResumedSpeedUpPeriod = 20;

}  // namespace

SpawnCollectedCoinsAndPowerups::SpawnCollectedCoinsAndPowerups() {
  RegisterOperation("InstantiateCollectedOneCoins", &SpawnCollectedCoinsAndPowerups::InstantiateCollectedOneCoins);
  RegisterOperation("InstantiateSpeedUpPowerups", &SpawnCollectedCoinsAndPowerups::InstantiateSpeedUpPowerups);
  RegisterOperation("InstantiateCollectedCoinsOtherShapes",
                    &SpawnCollectedCoinsAndPowerups::InstantiateCollectedCoinsOtherShapes);
}

void SpawnCollectedCoinsAndPowerups::Start() {
  inst = this;
  // Entries 0, 1 and 2 are the start delays of coins, speed-ups and shapes in that order; a list
  // with fewer than three entries makes at throw.
  InvokeRepeating("InstantiateCollectedOneCoins", StartInstantiateObjects.at(0), kCoinPeriod);
  InvokeRepeating("InstantiateSpeedUpPowerups", StartInstantiateObjects.at(1), kSpeedUpPeriod);
  InvokeRepeating("InstantiateCollectedCoinsOtherShapes", StartInstantiateObjects.at(2), kCoinShapePeriod);
}

void SpawnCollectedCoinsAndPowerups::InstantiateCollectedOneCoins() {
  if (!spawn_rules::RunIsDriving()) return;
  if (!spawn_rules::DrawsLocally()) {
    PlaceShared(*CollectedCoins);
    return;
  }
  PlaceOnTheRoad(*CollectedCoins, transform().eulerAngles());
}

void SpawnCollectedCoinsAndPowerups::InstantiateSpeedUpPowerups() {
  if (!spawn_rules::RunIsDriving()) {
    // Without a name this ends all three timers. The coin ticks only return when the run has
    // stopped, so the spawning ends for good at the next speed-up tick.
    CancelInvoke();
    return;
  }
  if (!spawn_rules::DrawsLocally()) {
    PlaceShared(*SpeedUpPowerups);
    return;
  }
  // Speed-ups keep their template's rotation, while coins and shapes take the spawner's.
  PlaceOnTheRoad(*SpeedUpPowerups, SpeedUpPowerups->transform.eulerAngles());
}

void SpawnCollectedCoinsAndPowerups::InstantiateCollectedCoinsOtherShapes() {
  if (!spawn_rules::RunIsDriving()) return;
  if (!spawn_rules::DrawsLocally()) {
    // The shared race places the CollectedCoins template here too, since its message carries only
    // an x and no shape index.
    PlaceShared(*CollectedCoins);
    return;
  }
  const int shape = Random::Range(0, static_cast<int>(CollectedCoinsOtherShapes.size()));
  PlaceOnTheRoad(spawn_rules::TemplateAt(CollectedCoinsOtherShapes, shape, "SpawnCollectedCoinsAndPowerups"),
                 transform().eulerAngles());
}

void SpawnCollectedCoinsAndPowerups::PlaceOnTheRoad(const GameObject& original, Vector3 eulerAngles) {
  // One drawn point gives both x and y; the depth comes from the template.
  const Vector3 at = spawn_rules::SpawnPoint(*itemPositions, spawn_rules::LaneLeavingOutTheLast(*itemPositions));
  Instantiate(original, {at.x, at.y, original.transform.position().z}, eulerAngles);
}

void SpawnCollectedCoinsAndPowerups::PlaceShared(const GameObject& original) {
  if (OnlineSpawns::IsMasterPhone()) {
    const float x = spawn_rules::SpawnPoint(*itemPositions, spawn_rules::AnyLane(*itemPositions)).x;
    Instantiate(original, {x, spawn_rules::SpawnPoint(*itemPositions, 0).y, 0}, original.transform.eulerAngles());
    // Coins and speed-ups share this message, which carries x alone and not which of the two was
    // placed.
    OnlineSpawns::Sender().Call_RPC_SetCollectedCoinsAndSpeedUpPositions(x);
    return;
  }
  // The other phone's own timer ticks end here, before the stored x is read.
  if (!OnlineSpawns::PlacingReceived()) return;
  const float x = PlayerPrefs::GetFloat(keys::CollectedCoinsAndSpeedUpPositions);
  Instantiate(original, {x, transform().position().y, 0}, original.transform.eulerAngles());
}

void SpawnCollectedCoinsAndPowerups::StopInvoking() {}

void SpawnCollectedCoinsAndPowerups::ResumeInvoking() {
  InvokeRepeating("InstantiateCollectedCoins", StartInstantiateObjects.at(0), kCoinPeriod);
  InvokeRepeating("InstantiateSpeedUpPowerups", StartInstantiateObjects.at(1), kResumedSpeedUpPeriod);
}

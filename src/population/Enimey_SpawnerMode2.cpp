/*
 * Timers drive two ticks. SpawnCarContinues either draws a local wave of cars or, in the shared
 * race, handles a single car; SpawonRatio handles the shared pair. In the shared paths the master
 * draws, places and sends the values, while the other phone reads them back from the preferences
 * and places the same cars at its own spawn height. Each path ends in Place, which checks the
 * template index and applies the common angle.
 */
#include "population/Enimey_SpawnerMode2.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/log/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/SceneManager.h"
#include "population/OnlineSpawns.h"
#include "population/PopulationTags.h"
#include "population/SecondCarLane.h"
#include "population/SpawnRules.h"
#include "prefs/Consts.h"
#include "prefs/Keys.h"

using namespace engine;
namespace keys = prefs::keys;

namespace {

constexpr float kLocalWavePeriod = 2.4f;
constexpr float kSharedCarPeriod = 4;
constexpr float kSharedPairPeriod = 7;
constexpr float kResumedWavePeriod = 1.4f;

// Stream formatting drops trailing zeros: 2.75 is logged as "2.75", where std::to_string would
// give "2.750000".
std::string Text(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

}  // namespace

Enimey_SpawnerMode2::Enimey_SpawnerMode2() {
  RegisterOperation("SpawnCarContinues", &Enimey_SpawnerMode2::SpawnCarContinues);
  RegisterOperation("SpawonRatio", &Enimey_SpawnerMode2::SpawonRatio);
}

void Enimey_SpawnerMode2::Start() {
  ES = this;
  // Must be filled before a local tick runs, since random_.value() throws on an empty optional.
  random_.emplace();
  if (spawn_rules::DrawsLocally()) {
    InvokeRepeating("SpawnCarContinues", StartInstantiateObjects.at(0), kLocalWavePeriod);
  } else {
    InvokeRepeating("SpawnCarContinues", StartInstantiateObjects.at(1), kSharedCarPeriod);
    InvokeRepeating("SpawonRatio", StartInstantiateObjects.at(2), kSharedPairPeriod);
  }
}

void Enimey_SpawnerMode2::SpawnCarContinues() {
  // Counts each tick, including the one that finds the run stopped and cancels the timers.
  ++EnterSpwonerCounter;
  if (!spawn_rules::RunIsDriving()) {
    // Cancels without a name, so in the race this ends the pair timer as well.
    CancelInvoke();
    return;
  }
  if (!spawn_rules::DrawsLocally()) {
    SpawnSharedCar();
    return;
  }
  // With weights 10, 30 and 60, r runs from 0 to 99: 0 to 9 gives nothing, 10 to 39 two cars, 40
  // to 99 one car. RATIO_TOTAL is summed once at initialization, so code that changes a weight
  // must update the total too.
  const int r = random_.value().Next(0, RATIO_TOTAL);
  if (r < RATIO_CHANCE_ThreeCars) return;
  if (r < RATIO_CHANCE_ThreeCars + RATIO_CHANCE_TwoCars) {
    SpawnTwoCars();
  } else {
    SpawnOneCar();
  }
}

void Enimey_SpawnerMode2::SpawnSharedCar() {
  if (OnlineSpawns::IsMasterPhone()) {
    const int lane = spawn_rules::AnyLane(*itemPositions);
    const int carTemplate = DrawTemplate();
    const Vector3 at = SpawnPoint(lane);
    Place(carTemplate, {at.x, at.y, 0});
    position_x = at.x;
    position_y = at.y;
    // Sends x and the template index but no height; the receiver takes y from its own spawn point
    // 0.
    OnlineSpawns::Sender().Call_RPC_SetEnimeyCarPositions(at.x, carTemplate);
    return;
  }
  if (!OnlineSpawns::PlacingReceived()) return;
  const int carTemplate = PlayerPrefs::GetInt(keys::EnimeCarNumber, 0);
  const float x = PlayerPrefs::GetFloat(keys::EnimeCarPosition, 0);
  Place(carTemplate, {x, SpawnPoint(0).y, 0});
}

void Enimey_SpawnerMode2::SpawnOneCar() {
  const int lane = spawn_rules::LaneLeavingOutTheLast(*itemPositions);
  const int carTemplate = DrawTemplate();
  const Vector3 at = SpawnPoint(lane);
  SpawnedCar_Position1 = lane;
  V2_SpawnedCar_Position1 = {at.x, at.y, Cars_Enimey.at(static_cast<size_t>(carTemplate))->transform.position().z};
  Place(carTemplate, V2_SpawnedCar_Position1);
}

void Enimey_SpawnerMode2::SpawnTwoCars() {
  // Has to come first: it sets SpawnedCar_Position1, the lane the second draw must leave out.
  SpawnOneCar();
  const int carTemplate = DrawTemplate();
  // Out of the road's lanes: on three lanes the last spawn point would put
  // the second car on top of a first one in the left lane.
  SpawnedCar_Position2 = random_except_list(spawn_rules::LanesOfTheRoad(*itemPositions), {SpawnedCar_Position1});
  V2_SpawnedCar_Position2 = SpawnPoint(SpawnedCar_Position2);
  Place(carTemplate, V2_SpawnedCar_Position2);
}

void Enimey_SpawnerMode2::SpawnThreeCars() {
  // Fills the first two lanes, which the third draw excludes, so the road needs at least three
  // lanes for one to be left.
  SpawnTwoCars();
  const int carTemplate = DrawTemplate();
  // random_except_list needs its exclusions in ascending order, and the two lanes were drawn in no
  // fixed order; hence the min and max.
  SpawnedCar_Position3 = random_except_list(spawn_rules::LanesOfTheRoad(*itemPositions), {std::min(SpawnedCar_Position1, SpawnedCar_Position2),
                                                         std::max(SpawnedCar_Position1, SpawnedCar_Position2)});
  V2_SpawnedCar_Position3 = SpawnPoint(SpawnedCar_Position3);
  Place(carTemplate, V2_SpawnedCar_Position3);
}

// Draws from a range shortened by the number of exclusions, then shifts the result up past each
// excluded value at or below it. For n = 4 and {0, 2}, r is 0 or 1: r = 0 steps over 0 and gives
// 1, r = 1 steps over both and gives 3. Unsorted or repeated exclusions would break the shift, and
// n must exceed their count.
int Enimey_SpawnerMode2::random_except_list(int n, const std::vector<int>& excluded) {
  const int r = FreshRandom().Next(0, n - static_cast<int>(excluded.size()));
  for (size_t j = 0; j < excluded.size(); ++j) {
    if (r + static_cast<int>(j) < excluded[j]) return r + static_cast<int>(j);
  }
  return r + static_cast<int>(excluded.size());
}

void Enimey_SpawnerMode2::SpawonRatio() {
  // The pair tick stops on the stored game-over flag, not on RunIsDriving as the wave tick does.
  // Whichever tick sees its condition first cancels both timers.
  if (PlayerPrefs::GetString(keys::IsGameOverHappened) == prefs::kTrue) {
    CancelInvoke();
    return;
  }
  if (SceneManager::activeSceneName() != population_scenes::MultiplayerScene) return;
  const int templates = static_cast<int>(Cars_Enimey.size());
  if (OnlineSpawns::IsMasterPhone()) {
    const int lane = spawn_rules::AnyLane(*itemPositions);
    const int carTemplate = DrawTemplate();
    const Vector3 first = SpawnPoint(lane);
    const Vector2 second = position_Two_Cars(lane);
    Place(carTemplate, {first.x, first.y, 0});
    // The second template is the next one, wrapping at the end: with 5 templates, 4 is followed by
    // 0. The receiver applies the same formula, so one index is enough for both cars, provided
    // both phones hold the same templates in the same order.
    Place((carTemplate + 1) % templates, {second.x, second.y, 0});
    OnlineSpawns::Sender().Call_RPC_SetEnimeyCarPositionsTWO(first.x, carTemplate, second.x);
    return;
  }
  if (!OnlineSpawns::PlacingReceived()) return;
  const float firstX = PlayerPrefs::GetFloat(keys::EnimeCarPositionTWO);
  const float secondX = PlayerPrefs::GetFloat(keys::EnimeCarPositionTWO__X);
  const int carTemplate = PlayerPrefs::GetInt(keys::EnimeCarNumberTWO);
  const float y = SpawnPoint(0).y;
  Debug::Log("first car Position (EnimeCarPositionTWO)" + Text(firstX) + "// second car Position " + Text(secondX) +
             "//CreatedEnimeyCarRandom" + std::to_string(carTemplate));
  Place(carTemplate, {firstX, y, 0});
  Place((carTemplate + 1) % templates, {secondX, y, 0});
}

// Also records the chosen lane in the static randomPosition; a lane without a partner leaves that
// value as it was.
Vector2 Enimey_SpawnerMode2::position_Two_Cars(int lane) {
  const int second = DrawSecondCarLane(lane);
  if (second < 0) return {0, 0};
  randomPosition = second;
  const Vector3 at = SpawnPoint(second);
  return {at.x, at.y};
}

void Enimey_SpawnerMode2::StopInvoking() {}

void Enimey_SpawnerMode2::ResumeInvoking() {
  // Brings back only the wave timer, at 1.4 s instead of 2.4 s; the pair timer is not registered
  // again.
  InvokeRepeating("SpawnCarContinues", StartInstantiateObjects.at(0), kResumedWavePeriod);
}

int Enimey_SpawnerMode2::DrawTemplate() const { return Random::Range(0, static_cast<int>(Cars_Enimey.size())); }

Vector3 Enimey_SpawnerMode2::SpawnPoint(int lane) const { return spawn_rules::SpawnPoint(*itemPositions, lane); }

void Enimey_SpawnerMode2::Place(int carTemplate, Vector3 position) {
  // The index may come from the stored hand-over keys rather than a local draw, so both ends are
  // checked before the vector is indexed.
  if (carTemplate < 0 || carTemplate >= static_cast<int>(Cars_Enimey.size())) {
    throw std::out_of_range("Enimey_SpawnerMode2: there is no traffic car template " + std::to_string(carTemplate) +
                            " (" + std::to_string(Cars_Enimey.size()) + " templates)");
  }
  Instantiate(*Cars_Enimey[static_cast<size_t>(carTemplate)], position, {0, 0, EnimeyWalkMode});
}

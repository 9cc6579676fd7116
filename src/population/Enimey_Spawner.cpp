/*
 * A repeating tick draws a lane, places a first car there when the template draw yields one, then
 * places a second car in a lane derived from the first. Start chooses the lane table and the
 * period by scene name, and must do so before the timer is registered because the tick indexes
 * that table.
 */
#include "population/Enimey_Spawner.h"

#include <iterator>
#include <stdexcept>
#include <string>

#include "platform/random/Random.h"
#include "platform/scene/SceneManager.h"
#include "population/PopulationTags.h"
#include "population/SecondCarLane.h"

using namespace engine;

namespace {

constexpr float kTurnedDownTheRoad = 180;
constexpr int kSecondCarTemplates = 4;
// Past the first draw (template 0 above it), template i + 1 is taken when a
// fresh draw is above entry i; below the last, no first car.
constexpr float kFirstTemplateThreshold = 0.2f;
constexpr float kFurtherThresholds[] = {0.4f, 0.56f, 0.7f, 0.9f};

}  // namespace

Enimey_Spawner::Enimey_Spawner() { RegisterOperation("SpawonRatio", &Enimey_Spawner::SpawonRatio); }

void Enimey_Spawner::Start() {
  float period = 1;
  if (SceneManager::activeSceneName() == population_scenes::BluetoothInverseMode) {
    spawn_positions_X = {1.83f, 0.6f, -0.6f, -1.83f};
    period = 2;
  } else {
    spawn_positions_X = {2.75f, 1, -1, -2.75f};
  }
  InvokeRepeating("SpawonRatio", 0, period);
  ES = this;
}

void Enimey_Spawner::SpawonRatio() {
  const int lane = Random::Range(0, static_cast<int>(spawn_positions_X.size()));
  position_x = spawn_positions_X.at(static_cast<size_t>(lane));
  position_y = transform().position().y;
  const int first = DrawFirstTemplate();
  if (first >= 0) Place(first, {position_x, position_y});
  // The second car comes even when no first one was drawn. Its template is 0 to 3, so template 4
  // appears only as a first car.
  Place(Random::Range(0, kSecondCarTemplates), position_Two_Cars(lane));
}

// Each step draws afresh, so the chances multiply: template 0 has 0.8, template 1 has 0.2 x 0.6 =
// 0.12, and no car has 0.2 x 0.4 x 0.56 x 0.7 x 0.9, about 0.028.
int Enimey_Spawner::DrawFirstTemplate() {
  if (Random::value() > kFirstTemplateThreshold) return 0;
  for (size_t i = 0; i < std::size(kFurtherThresholds); ++i) {
    if (Random::value() > kFurtherThresholds[i]) return static_cast<int>(i) + 1;
  }
  return -1;
}

Vector2 Enimey_Spawner::position_Two_Cars(int lane) {
  const int second = DrawSecondCarLane(lane);
  if (second < 0) return {0, 0};
  randomPosition = second;
  return {spawn_positions_X.at(static_cast<size_t>(second)), transform().position().y};
}

void Enimey_Spawner::Place(int carTemplate, Vector2 position) {
  // Only the upper end is checked here; SpawonRatio filters out the -1 of DrawFirstTemplate before
  // calling.
  if (carTemplate >= static_cast<int>(Cars_Enimey.size())) {
    throw std::out_of_range("Enimey_Spawner: there is no traffic car template " + std::to_string(carTemplate) + " (" +
                            std::to_string(Cars_Enimey.size()) + " templates)");
  }
  Instantiate(*Cars_Enimey[static_cast<size_t>(carTemplate)], {position.x, position.y, 0}, {0, 0, kTurnedDownTheRoad});
}

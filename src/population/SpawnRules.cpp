/*
 * Spawners draw a lane index here and turn it into a world position with SpawnPoint; nothing is
 * kept between calls.
 */
#include "population/SpawnRules.h"

#include <stdexcept>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneManager.h"
#include "population/PopulationTags.h"
#include "prefs/Consts.h"
#include "prefs/Keys.h"
#include "run/TestMovement.h"

namespace spawn_rules {

using namespace engine;

bool DrawsLocally() {
  return SceneManager::activeSceneName() != population_scenes::MultiplayerScene;
}

bool RunIsDriving() { return PlayerPrefs::GetString(prefs::keys::IsGameOverHappened) == prefs::kFalse; }

// Reads the road width afresh, so a change counts from the next draw: four points give 3 while
// ThreeWayes is set. TestMovement::inst must exist.
int LanesOfTheRoad(const SpwonItemPositions& points) {
  const int count = static_cast<int>(points.SpwonPositions.size());
  return TestMovement::inst->ThreeWayes ? count - 1 : count;
}

int LaneLeavingOutTheLast(const SpwonItemPositions& points) { return Random::Range(0, LanesOfTheRoad(points)); }

// On three lanes the last point repeats the left lane, so that lane comes up twice as often as the
// others.
int AnyLane(const SpwonItemPositions& points) {
  return Random::Range(0, static_cast<int>(points.SpwonPositions.size()));
}

Vector3 SpawnPoint(const SpwonItemPositions& points, int lane) {
  return points.SpwonPositions.at(static_cast<size_t>(lane))->transform.position();
}

const GameObject& TemplateAt(const std::vector<Ref<GameObject>>& templates, int index, const std::string& spawner) {
  // The sign is tested before the cast to size_t, which would turn -1 into a huge index.
  if (index < 0 || index >= static_cast<int>(templates.size())) {
    throw std::out_of_range(spawner + ": there is no template " + std::to_string(index) + " (" +
                            std::to_string(templates.size()) + " templates)");
  }
  return *templates[static_cast<size_t>(index)];
}

}  // namespace spawn_rules

// The run's own traffic templates as they appear on the road: every kind,
// heavy vehicles included, drives on from a clear spawn point, and the check
// for something straight ahead still removes a car created behind another.
#include <string>

#include "SceneGame.h"
#include "platform/core/GameObject.h"
#include "population/Enimey_SpawnerMode2.h"

namespace scenes_test {
namespace {

using namespace engine;

TEST(TrafficTemplates, EveryKindDrivesFromAClearSpotAndOneCreatedBehindAnotherGoes) {
  SceneGame game("NewGamePlay");
  const auto kinds = GameObject::Find("TrafficSpawner")->GetComponent<Enimey_SpawnerMode2>()->Cars_Enimey;
  // Only the cars of this test on the road.
  for (GameObject* spawner : GameObject::FindGameObjectsWithTag("Spawner")) spawner->SetActive(false);
  SceneGame::Seconds(0.1);
  ASSERT_GE(kinds.size(), 6u);
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind->name);
    Ref<GameObject> car = Instantiate(*kind, {0, 14, 0});
    // Created 6 units up the road behind it: its ray meets the first car.
    Ref<GameObject> behind = Instantiate(*kind, {0, 20, 0});
    SceneGame::Seconds(0.2);
    ASSERT_TRUE(car) << "removed itself on a clear road";
    EXPECT_LT(car->transform.position().y, 14 - 1) << "it drives down the road";
    EXPECT_FALSE(behind);
    Destroy(car.get());
    SceneGame::Seconds(0.05);
  }
}

}  // namespace
}  // namespace scenes_test

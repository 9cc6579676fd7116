// Pausing and resuming everything on the road at once.
#include "population/EnergySpawnerNew.h"
#include "population/Enimey_SpawnerMode2.h"
#include "population/ObstaclesSpawner.h"
#include "population/SpawnCollectedCoinsAndPowerups.h"
#include "population/SpeedManager.h"
#include "run/RunFixture.h"

namespace run_test {
namespace {

void BuildSpawnerScene() {
  GameObject* camera = GameObject::Create("Main Camera");
  BuildRoad(camera->AddComponent<Camera>(), 0);
  GameObject* spawners = GameObject::Create("Spawners");
  // No wave within the test: the spawner has no spawn points.
  spawners->AddComponent<Enimey_SpawnerMode2>()->StartInstantiateObjects = {60, 60, 60};
  spawners->AddComponent<EnergySpawnerNew>();
  spawners->AddComponent<ObstaclesSpawner>();
  spawners->AddComponent<SpawnCollectedCoinsAndPowerups>()->StartInstantiateObjects = {3.5f, 7.5f, 5.5f};
  spawners->AddComponent<SpeedManager>();
}

using SpeedManagerTest = RunTest;

TEST_F(SpeedManagerTest, PauseSetsEveryFlagAndResumeClearsThemAndRegistersTheSpawnersTimersAgain) {
  SceneManager::Register("Spawners", BuildSpawnerScene);
  SceneManager::LoadScene("Spawners");
  Frames(2);
  auto& items = *SpawnCollectedCoinsAndPowerups::inst;

  SpeedManager::PasuseEverything();
  EXPECT_TRUE(TestMovement::inst->isPauseGame);
  EXPECT_TRUE(EnimyScript::IsPasueEverything);
  EXPECT_TRUE(OilSpotMovement::IsPasueEverything);
  // Stopping leaves the timers to the run state flag.
  EXPECT_TRUE(Enimey_SpawnerMode2::ES->IsInvoking("SpawnCarContinues"));
  EXPECT_FALSE(items.IsInvoking("InstantiateCollectedCoins"));

  GameObject::Find("Spawners")->GetComponent<SpeedManager>()->ResumeEverything();
  EXPECT_FALSE(TestMovement::inst->isPauseGame);
  EXPECT_FALSE(EnimyScript::IsPasueEverything);
  EXPECT_FALSE(OilSpotMovement::IsPasueEverything);
  EXPECT_TRUE(Enimey_SpawnerMode2::ES->IsInvoking("SpawnCarContinues"));
  EXPECT_TRUE(ObstaclesSpawner::inst->IsInvoking("InstantiateObstacles"));
  EXPECT_TRUE(EnergySpawnerNew::inst->IsInvoking("InstantiateFuleCan"));
  EXPECT_TRUE(EnergySpawnerNew::inst->IsInvoking("InstantiateFixTheCar"));
  // The coin timer comes back under a name no operation answers to.
  EXPECT_TRUE(items.IsInvoking("InstantiateCollectedCoins"));
  EXPECT_FALSE(items.HasOperation("InstantiateCollectedCoins"));
  EXPECT_TRUE(items.IsInvoking("InstantiateSpeedUpPowerups"));
}

}  // namespace
}  // namespace run_test

// Pausing and resuming everything on the road at once.
#include "RunFixture.h"
#include "population/EnergySpawnerNew.h"
#include "population/Enimey_SpawnerMode2.h"
#include "population/ObstaclesSpawner.h"
#include "population/SpawnCollectedCoinsAndPowerups.h"
#include "run/SpeedManager.h"

namespace run_test {
namespace {

// The road has no pieces: pausing needs TestMovement::inst, not anything that scrolls. All the
// spawners share one object with SpeedManager, which lets the test reach it by the name
// "Spawners".
void BuildSpawnerScene() {
  GameObject* camera = GameObject::Create("Main Camera");
  BuildRoad(camera->AddComponent<Camera>(), 0);
  GameObject* spawners = GameObject::Create("Spawners");
  spawners->AddComponent<Enimey_SpawnerMode2>();
  spawners->AddComponent<EnergySpawnerNew>();
  spawners->AddComponent<ObstaclesSpawner>();
  spawners->AddComponent<SpawnCollectedCoinsAndPowerups>();
  spawners->AddComponent<SpeedManager>();
}

using SpeedManagerTest = RunTest;

TEST_F(SpeedManagerTest, PauseSetsEveryFlagAndResumeClearsThemAndRestartsTheSpawnersTimers) {
  SceneManager::Register("Spawners", BuildSpawnerScene);
  SceneManager::LoadScene("Spawners");
  // Gives the components time to start, so their static instances are set before the pause uses
  // them.
  Frames(2);

  SpeedManager::PasuseEverything();
  EXPECT_TRUE(TestMovement::inst->isPauseGame);
  EXPECT_TRUE(EnimyScript::IsPasueEverything);
  EXPECT_TRUE(OilSpotMovement::IsPasueEverything);
  // Without a name, IsInvoking() asks for any pending timer, so the pause must have cancelled
  // every one of this spawner's.
  EXPECT_FALSE(Enimey_SpawnerMode2::ES->IsInvoking());

  // Pausing is a static call, but resuming goes through the component in the scene.
  GameObject::Find("Spawners")->GetComponent<SpeedManager>()->ResumeEverything();
  EXPECT_FALSE(TestMovement::inst->isPauseGame);
  EXPECT_FALSE(EnimyScript::IsPasueEverything);
  EXPECT_FALSE(OilSpotMovement::IsPasueEverything);
  // Each timer is looked up by the name of the method it calls, so renaming one of these methods
  // means changing its string here too.
  EXPECT_TRUE(Enimey_SpawnerMode2::ES->IsInvoking("SpawnCarContinues"));
  EXPECT_TRUE(ObstaclesSpawner::inst->IsInvoking("InstantiateObstacles"));
  EXPECT_TRUE(EnergySpawnerNew::inst->IsInvoking("InstantiateFuleCan"));
  EXPECT_TRUE(EnergySpawnerNew::inst->IsInvoking("InstantiateFixTheCar"));
  EXPECT_TRUE(SpawnCollectedCoinsAndPowerups::inst->IsInvoking("InstantiateCollectedCoins"));
  EXPECT_TRUE(SpawnCollectedCoinsAndPowerups::inst->IsInvoking("InstantiateSpeedUpPowerups"));
}

}  // namespace
}  // namespace run_test

// The run's coin shapes as a player meets them: placed in an outer lane of
// the three-lane road, every coin of every shape can be collected by a car
// held just inside the drag limit on that side.
#include <cmath>
#include <string>

#include "SceneGame.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "population/SpawnCollectedCoinsAndPowerups.h"
#include "run/ScoreManager.h"
#include "scenes/newgameplay/RunLayout.h"

namespace scenes_test {
namespace {

using namespace engine;
namespace layout = scenes::run_layout;

TEST(CoinShapes, EveryCoinOfAShapeInAnOuterLaneCanBeCollected) {
  for (const std::string car : {"9", "0"}) {  // a car, and a bike (the narrowest)
    for (size_t lane : {size_t{0}, size_t{2}}) {
      SCOPED_TRACE("car " + car + ", lane " + std::to_string(lane));
      SceneGame game("NewGamePlay", 3, {"SelectedCarIS=int:" + car});
      const auto shapes =
          GameObject::Find("CoinSpawner")->GetComponent<SpawnCollectedCoinsAndPowerups>()->CollectedCoinsOtherShapes;
      for (GameObject* spawner : GameObject::FindGameObjectsWithTag("Spawner")) spawner->SetActive(false);
      SceneGame::Seconds(3.2);  // the entry glide is over
      GameObject* player = GameObject::Find("PlayerCar");
      // Just inside the limit, as far out as a drag takes the car.
      const float x = layout::kThreeLaneX[lane] + (lane == 0 ? -0.01f : 0.01f);
      player->GetComponent<Rigidbody>()->MovePosition({x, player->transform.position().y, 0});
      SceneGame::Seconds(0.1);
      ASSERT_NEAR(player->transform.position().x, x, 1e-3);
      for (const auto& shape : shapes) {
        SCOPED_TRACE(shape->name);
        const int before = ScoreManager::CoinCollectedCounter;
        const int coins = static_cast<int>(shape->transform.childCount());
        Instantiate(*shape, {layout::kThreeLaneX[lane], layout::kSpawnY, 0});
        SceneGame::Seconds(2.5);
        EXPECT_EQ(ScoreManager::CoinCollectedCounter - before, coins);
      }
    }
  }
}

}  // namespace
}  // namespace scenes_test

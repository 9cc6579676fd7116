// Road items: how they move, how overlapping items clear each other away,
// the container of a coin shape, and the walls that clear the road.
#include "PopulationFixture.h"
#include "population/GameOverWall_DestroyEverything.h"
#include "population/LifeTimerDestroyer.h"
#include "population/Wall_Destroyer.h"

namespace population_test {
namespace {

namespace tags = run_tags;

// Puts items, cars and walls at fixed places on an otherwise empty road, lets a few frames pass
// and checks which of them are left or how far they have moved. A Ref turns false once its object
// is destroyed, so the tests hold Refs and read survival from them. Frames have to pass between
// setting up and checking, since contacts and removals take effect only as frames run.
void BuildItemScene() { BuildRoadAndSpawnPoints(); }

using RoadItemsTest = RunTest;

TEST_F(RoadItemsTest, OverlappingItemsClearEachOtherByKind) {
  struct Case {
    const char* first;
    const char* second;  // created on top of the first
    bool firstSeen;
    bool firstStays, secondStays;
  };
  // Two of a kind remove each other. Otherwise the coin outlasts the obstacle whichever came
  // first, the obstacle outlasts the speed-up and oil outlasts the obstacle, but oil and a coin
  // both go. Once the first item has been seen, a newcomer leaves it alone and stays as well.
  const Case cases[] = {
      {tags::CollectedCoin, tags::CollectedCoin, false, false, false},
      {tags::Obstacles, tags::Obstacles, false, false, false},
      {tags::SpeedUpPowerUps, tags::SpeedUpPowerUps, false, false, false},
      {tags::OilSpot, tags::OilSpot, false, false, false},
      {tags::CollectedCoin, tags::Obstacles, false, true, false},
      {tags::Obstacles, tags::CollectedCoin, false, false, true},
      {tags::SpeedUpPowerUps, tags::Obstacles, false, false, true},
      {tags::OilSpot, tags::CollectedCoin, false, false, false},
      {tags::OilSpot, tags::SpeedUpPowerUps, false, false, false},
      {tags::OilSpot, tags::Obstacles, false, true, false},
      {tags::CollectedCoin, tags::SpeedUpPowerUps, false, true, false},
      {tags::CollectedCoin, tags::SpeedUpPowerUps, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " then " + c.second + (c.firstSeen ? ", first seen" : ""));
    SetUp();
    LoadScene("Road", BuildItemScene);
    // Made before the item, so that the item is seen by the time the second one appears.
    if (c.firstSeen) OnScreenZone({-1, -1}, {1, 1});
    Ref<GameObject> first = RoadItem(c.first, {0, 0, 0});
    Frames(3);
    // The outcome depends on this flag, so it has to be settled before the items overlap.
    ASSERT_EQ(first->GetComponent<OilSpotMovement>()->isVisible, c.firstSeen);
    Ref<GameObject> second = RoadItem(c.second, {0.2f, 0.2f, 0});
    Frames(3);
    EXPECT_EQ(static_cast<bool>(first), c.firstStays);
    EXPECT_EQ(static_cast<bool>(second), c.secondStays);
    TearDown();
  }
}

TEST_F(RoadItemsTest, ATrafficCarsBodyClearsCoinsSpeedUpsAndObstaclesButNotOilOrWhatItsSensorsMeet) {
  struct Case {
    const char* item;
    float y;  // the car's body spans -1..1, its sensor ahead -1..-4
    bool stays;
  };
  // At y 0 an item lies in the body, at -3 only in the sensor, which reads but does not clear.
  const Case cases[] = {{tags::CollectedCoin, 0, false}, {tags::SpeedUpPowerUps, 0, false},
                        {tags::CollectedCoin, -3, true}, {tags::SpeedUpPowerUps, -3, true},
                        {tags::OilSpot, 0, true},        {tags::Obstacles, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " at " + std::to_string(c.y));
    SetUp();
    LoadScene("Road", BuildItemScene);
    Ref<GameObject> car = TrafficCar({0, 0, 0});
    Frames(2);
    Ref<GameObject> item = RoadItem(c.item, {0, c.y, 0});
    Frames(3);
    EXPECT_EQ(static_cast<bool>(item), c.stays);
    EXPECT_TRUE(car);
    TearDown();
  }
}

TEST_F(RoadItemsTest, RoadItemsRideWithTheRoadOthersAtTheirOwnSpeedAndNoneWhilePaused) {
  LoadScene("Road", BuildItemScene);
  // The road's 6 and the items' own 2 are far enough apart to show which speed moved an item.
  TestMovement::inst->movementSpeed = 6;
  Ref<GameObject> coin = RoadItem(tags::CollectedCoin, {0, 0, 0});
  Ref<GameObject> can = RoadItem(tags::GasCan, {2, 0, 0});
  for (GameObject* item : {coin.get(), can.get()}) item->GetComponent<OilSpotMovement>()->OilSpeed = 2;
  Frames(2);
  // A speed handed to a road item is replaced by the road's next frame.
  coin->GetComponent<OilSpotMovement>()->OilSpeed2 = 9;
  const float coinY = coin->transform.position().y, canY = can->transform.position().y;
  Seconds(1);
  // A road item covers 6 in a second although its own speed is 2; the fuel can below covers 2.
  EXPECT_NEAR(coin->transform.position().y, coinY - 6, 0.01f);
  EXPECT_NEAR(can->transform.position().y, canY - 2, 0.01f);
  EXPECT_FLOAT_EQ(coin->GetComponent<OilSpotMovement>()->OilSpeed2, 6);

  // The flag is static, so one write holds for all items and not just for the coin.
  OilSpotMovement::IsPasueEverything = true;
  const float pausedAt = coin->transform.position().y;
  Seconds(1);
  EXPECT_FLOAT_EQ(coin->transform.position().y, pausedAt);
}

TEST_F(RoadItemsTest, AContainerGoesInTheFirstFrameItHasNoChildren) {
  LoadScene("Road", BuildItemScene);
  GameObject* shape = GameObject::Create("CoinShape");
  shape->AddComponent<LifeTimerDestroyer>();
  Ref<GameObject> container = shape;
  GameObject* a = GameObject::Create("CollectedCoin", &shape->transform);
  GameObject* b = GameObject::Create("CollectedCoin", &shape->transform);
  Frames(2);
  Destroy(a);
  // One child is left, so further frames must not remove the container.
  Frames(3);
  EXPECT_TRUE(container);
  Destroy(b);
  Frames(1);  // the last coin goes at the end of this frame
  EXPECT_TRUE(container);
  // The container looked while the last coin was still there, so it finds itself empty only in
  // this frame.
  Frames(1);
  EXPECT_FALSE(container);
}

TEST_F(RoadItemsTest, WallsClearWhatReachesThem) {
  LoadScene("Road", BuildItemScene);
  Ref<GameObject> crashWall = Box("GameOverWall", "Untagged", {0, 10, 0}, {12, 1, 1}, true);
  crashWall->AddComponent<GameOverWall_DestroyEverything>();
  // Switched off at first, so that the items already stand inside the wall when it wakes.
  crashWall->SetActive(false);
  Box("BottomWall", "Untagged", {0, -10, 0}, {12, 1, 1}, true)->AddComponent<Wall_Destroyer>();
  // A coin shape reaching into the crash wall, an obstacle in it, and a car
  // driving into the bottom wall.
  GameObject* shape = GameObject::Create("CoinShape");
  shape->AddComponent<LifeTimerDestroyer>();
  Ref<GameObject> coinInWall = RoadItem(tags::CollectedCoin, {0, 10, 0});
  // The wall spans y 9.5 to 10.5, so this coin stays clear of it while its sibling at 10 is
  // inside.
  Ref<GameObject> coinBelow = RoadItem(tags::CollectedCoin, {0, 8, 0});
  for (GameObject* coin : {coinInWall.get(), coinBelow.get()}) {
    coin->name = "CollectedCoin";
    coin->transform.SetParent(&shape->transform);
  }
  // Three units to the side, so the coin and the obstacle cannot clear each other before the wall
  // does.
  Ref<GameObject> obstacle = RoadItem(tags::Obstacles, {3, 10, 0});
  // The front of its body starts at -7 and the wall begins at -9.5, so a speed of 4 gets it there
  // in about 0.6 s.
  Ref<GameObject> car = TrafficCar({-3, -6, 0}, {4});
  Frames(2);
  // Shows that an inactive wall removes nothing, so the losses below are due to switching it on.
  ASSERT_TRUE(coinInWall && obstacle);

  crashWall->SetActive(true);
  Frames(3);
  EXPECT_FALSE(coinInWall);
  EXPECT_FALSE(obstacle);
  EXPECT_TRUE(coinBelow) << "the shape keeps its other coins";
  Seconds(2);
  EXPECT_FALSE(car);
}

}  // namespace
}  // namespace population_test

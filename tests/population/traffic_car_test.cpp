// A traffic car on the road: its one reaction to what is ahead, the speed
// merge of touching cars, unseen cars landed on, and the check for things
// straight ahead as it appears.
#include "PopulationFixture.h"
#include "platform/physics/Physics.h"
#include "population/EnemyRayCasting.h"

namespace population_test {
namespace {

// The road, the lanes and (unless `zone` is false) a visible road over
// everything, so that items and cars count as seen once they exist.
void BuildLanesScene(bool zone = true) {
  BuildRoadAndSpawnPoints();
  BuildLaneVolumes();
  // Large enough to hold all the positions used here, so being seen does not depend on where a
  // test puts its cars.
  if (zone) OnScreenZone({-10, -30}, {10, 30});
}

// A static thing in a lane that a side sensor sees as a blocked lane.
void Blocker(int lane, float y) { Box("Blocker", "Untagged", {kLaneX[lane - 1], y, 0}, {0.8f, 0.8f, 1}, false); }

using TrafficCarTest = RunTest;

TEST_F(TrafficCarTest, AnObstacleAheadMakesTheCarSwerveToAFreeNeighbourOrHandOverItsSpeed) {
  struct Case {
    const char* name;
    int lane;             // 1 is the rightmost
    bool towardsBlocked;  // the neighbouring lane towards lane 1
    bool awayBlocked;
    int swervesTo;  // 0: hands over its speed
  };
  // The car tries the lane towards lane 1 first and the other one next. Lanes 1 and 4 have a
  // single neighbour, so one blocker is enough there to make the car hand over its speed.
  const Case cases[] = {
      {"lane 1 swerves away", 1, false, false, 2},    {"lane 1, away blocked", 1, false, true, 0},
      {"lane 2 prefers lane 1", 2, false, false, 1},  {"lane 2, towards blocked", 2, true, false, 3},
      {"lane 2, both blocked", 2, true, true, 0},     {"lane 3, towards blocked", 3, true, false, 4},
      {"lane 4 swerves towards", 4, false, false, 3}, {"lane 4, towards blocked", 4, true, false, 0},
  };
  // The two speeds differ, so a speed handed over by the car cannot be mistaken for the road's.
  constexpr float kRoadSpeed = 1;
  constexpr int kCarSpeed = 4;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    LoadScene("Road", [] { BuildLanesScene(); });
    TestMovement::inst->movementSpeed = kRoadSpeed;
    const float laneX = kLaneX[c.lane - 1];
    Ref<GameObject> obstacle = RoadItem(run_tags::Obstacles, {laneX, 0, 0});
    // Lane 1 must never be marked blocked towards, nor lane 4 blocked away: Blocker would then
    // index outside the four lanes.
    if (c.towardsBlocked) Blocker(c.lane - 1, 0);
    if (c.awayBlocked) Blocker(c.lane + 1, 0);
    Ref<EnimyScript> car = TrafficCar({laneX, 6, 0}, {kCarSpeed})->GetComponent<EnimyScript>();

    // The sensor ahead reaches the obstacle after about 0.4 s.
    Seconds(0.55);
    ASSERT_TRUE(car);
    EXPECT_TRUE(car->hitForOnce);
    // Entry 1 is set whichever lane the car is in, so it stands for straight ahead and not for a
    // lane number.
    EXPECT_TRUE(car->OtherTrackes[1]);
    if (c.swervesTo != 0) {
      // Gives the sideways move time to end; the x is then exactly that of the new lane.
      Seconds(0.2);
      EXPECT_FLOAT_EQ(car->transform().position().x, kLaneX[c.swervesTo - 1]);
      EXPECT_FALSE(car->applyTwiiningForOnce);
      EXPECT_TRUE(obstacle) << "the car went round it";
    } else {
      ASSERT_TRUE(obstacle);
      // The obstacle's own speed takes the car's 4, yet its movement does not follow it.
      EXPECT_FLOAT_EQ(obstacle->GetComponent<OilSpotMovement>()->OilSpeed, kCarSpeed);
      // It keeps riding with the road all the same.
      const float y = obstacle->transform.position().y;
      Seconds(0.2);
      // In 0.2 s it moves 0.2 with the road; at the handed-over speed it would have moved 0.8.
      EXPECT_NEAR(obstacle->transform.position().y, y - kRoadSpeed * 0.2f, 0.02f);
      EXPECT_FLOAT_EQ(car->transform().position().x, laneX);
      // The car gains 3 units a second on the obstacle, so it reaches it within this time.
      Seconds(1);
      EXPECT_FALSE(obstacle) << "the car ran it over";
    }
    TearDown();
  }
}

TEST_F(TrafficCarTest, OilBesideTheLaneUsesUpTheReactionWithoutASwerve) {
  LoadScene("Road", [] { BuildLanesScene(); });
  RoadItem(run_tags::OilSpot, {kLaneX[0], 0, 0});
  Ref<EnimyScript> car = TrafficCar({kLaneX[1], 6, 0}, {4})->GetComponent<EnimyScript>();
  Seconds(1);
  EXPECT_TRUE(car->hitForOnce);
  // Entry 0 is the side towards lane 1, where the oil lies. The reaction is spent although the
  // car's own lane is free.
  EXPECT_TRUE(car->OtherTrackes[0]);
  EXPECT_FALSE(car->OtherTrackes[1]);
  EXPECT_FLOAT_EQ(car->transform().position().x, kLaneX[1]);
}

TEST_F(TrafficCarTest, ACarReactsOnlyOnce) {
  LoadScene("Road", [] { BuildLanesScene(); });
  RoadItem(run_tags::Obstacles, {kLaneX[1], 0, 0});
  // Placed in the lane the car will swerve into, so it meets this one after its reaction is used
  // up.
  Ref<GameObject> second = RoadItem(run_tags::Obstacles, {kLaneX[0], -6, 0});
  Ref<EnimyScript> car = TrafficCar({kLaneX[1], 6, 0}, {5})->GetComponent<EnimyScript>();
  Seconds(0.8);
  // The rest means something only if the car is now in line with the second obstacle.
  ASSERT_FLOAT_EQ(car->transform().position().x, kLaneX[0]) << "the first obstacle made it swerve";
  Seconds(2.5);
  EXPECT_FALSE(second) << "it ran the second one over";
  EXPECT_FLOAT_EQ(car->transform().position().x, kLaneX[0]);
}

TEST_F(TrafficCarTest, TwoSeenCarsThatTouchDriveOnAtTheHigherSpeed) {
  LoadScene("Road", [] { BuildLanesScene(); });
  Ref<EnimyScript> slow = TrafficCar({kLaneX[1], 0, 0}, {3, false})->GetComponent<EnimyScript>();
  // The bodies are 2 apart and close at 4 units a second, so they touch after about 0.5 s.
  Ref<EnimyScript> fast = TrafficCar({kLaneX[1], 4, 0}, {7, false})->GetComponent<EnimyScript>();
  Frames(2);
  // Both still have their own speeds, so the change seen later comes from the contact.
  ASSERT_EQ(slow->speedcar, 3);
  ASSERT_EQ(fast->speedcar, 7);
  Seconds(1);
  EXPECT_EQ(slow->speedcar, 7);
  EXPECT_EQ(fast->speedcar, 7);
  // The pair no longer collides, so the cars can go on overlapping without pushing each other.
  EXPECT_TRUE(Physics::GetIgnoreCollision(*slow->gameObject().GetComponent<CapsuleCollider>(),
                                          *fast->gameObject().GetComponent<CapsuleCollider>()));
  for (EnimyScript* car : {slow.get(), fast.get()}) {
    // With this axis frozen a contact cannot spin the cars out of their direction.
    EXPECT_TRUE(HasAll(car->rigidbody->constraints, RigidbodyConstraints::FreezeRotationZ));
  }
}

TEST_F(TrafficCarTest, ACarLandingOnAnUnseenCarRemovesIt) {
  struct Case {
    const char* name;
    bool firstSeen;
    bool firstStays;
  };
  const Case cases[] = {{"on a seen car: only the newcomer goes", true, true},
                        {"two unseen cars: both go", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // The visible road starts just right of the newcomer.
    LoadScene("Road", [] {
      BuildLanesScene(false);
      // A car at x 0.5 reaches over the edge at 0.6 and is seen; those at -0.3, -0.5 and -1.0 are
      // not.
      OnScreenZone({0.6f, -30}, {10, 30});
    });
    // Speed 0 keeps the cars from driving apart, so their start positions decide the overlap.
    Ref<EnimyScript> first = TrafficCar({c.firstSeen ? 0.5f : -0.5f, 0, 0}, {0, false})->GetComponent<EnimyScript>();
    Frames(3);
    ASSERT_EQ(first->isVisible, c.firstSeen);
    Ref<GameObject> newcomer = TrafficCar({c.firstSeen ? -0.3f : -1.0f, 0.5f, 0}, {0, false});
    Frames(3);
    EXPECT_FALSE(newcomer);
    EXPECT_EQ(static_cast<bool>(first), c.firstStays);
    TearDown();
  }
}

TEST_F(TrafficCarTest, SomethingAppearingRightBehindACarOrObstacleRemovesItself) {
  struct Case {
    const char* name;
    const char* aheadTag;
    float aheadY;      // the checking object is at y 0
    float turn;        // its z angle
    bool withTrigger;  // a trigger zone lies between
    bool removed;
  };
  // The box ahead is 1 high, so its near side is 9 away in the second case and 10.5 in the third;
  // the check reaches the first distance but not the second. Turned by 180 degrees, the checker
  // looks up instead of down.
  const Case cases[] = {
      {"a car 5 below", run_tags::TrafficCar, -5, 0, false, true},
      {"an obstacle 9.5 below", run_tags::Obstacles, -9.5f, 0, false, true},
      {"a car 11 below", run_tags::TrafficCar, -11, 0, false, false},
      {"a coin 5 below", run_tags::CollectedCoin, -5, 0, false, false},
      {"a car 5 below, seen through a trigger", run_tags::TrafficCar, -5, 0, true, true},
      {"turned over: a car 5 above", run_tags::TrafficCar, 5, 180, false, true},
      {"turned over: a car 5 below", run_tags::TrafficCar, -5, 180, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    LoadScene("Road", [] { BuildLanesScene(false); });
    // Has to exist before the checker, which looks ahead as it appears.
    Box("Ahead", c.aheadTag, {0, c.aheadY, 0}, {1, 1, 1}, false);
    // Lies halfway, so the check has to pass through a trigger to find the car behind it.
    if (c.withTrigger) Box("Zone", "Untagged", {0, c.aheadY / 2, 0}, {4, 1, 1}, true);
    GameObject* checker = GameObject::Create("Checker");
    // Set before the script is added, so the check already looks the right way.
    checker->transform.localEulerAngles = {0, 0, c.turn};
    checker->AddComponent<BoxCollider>()->size = {1, 2, 1};
    checker->AddComponent<EnemyRayCasting>();
    Ref<GameObject> checked = checker;
    Frames(2);
    EXPECT_EQ(!checked, c.removed);
    TearDown();
  }
}

}  // namespace
}  // namespace population_test

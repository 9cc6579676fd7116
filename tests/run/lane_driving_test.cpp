// Lane driving: the entry glide and its input lock, drag steering inside the
// outer lane markers, the lift of the finger, and the oil reaction.
#include <cmath>
#include <set>

#include "RunFixture.h"
#include "platform/input/Input.h"
#include "prefs/Keys.h"

namespace run_test {
namespace {

class LaneDrivingTest : public RunTest {
 protected:
  static Vector2 ScreenAt(float worldX, float worldY) {
    const Vector3 s = Camera::main()->WorldToScreenPoint({worldX, worldY, 0});
    return {s.x, s.y};
  }
  static void TouchAt(float x) {
    InputFeed::TouchMove(0, ScreenAt(x, kLaneY));
    Frames(3);
  }
  static Rigidbody& CarBody() { return *CarTransform().gameObject().GetComponent<Rigidbody>(); }
  // Index of the marker the car stands on, or -1.
  static int MarkerUnderCar() {
    for (int i = 0; i < 5; ++i) {
      if (std::abs(CarTransform().position().x - kLaneX[i]) < 1e-3f) return i;
    }
    return -1;
  }
};

TEST_F(LaneDrivingTest, TouchDuringTheEntryGlideDoesNothing) {
  LoadCarScene();
  Seconds(0.3);
  InputFeed::TouchDown(0, ScreenAt(CarTransform().position().x, kLaneY));
  for (int step = 0; step < 100; ++step) {
    if (step % 10 == 5) InputFeed::TouchMove(0, ScreenAt(step % 20 == 5 ? 2.2f : -2.2f, kLaneY));
    Frames(1);
    ASSERT_TRUE(NewCarMovement::inst->isTouchingAfterGameOver);
    ASSERT_NEAR(CarTransform().position().y, kLaneY, 1e-4) << "the car never lifts while locked";
  }
  InputFeed::TouchUp(0, ScreenAt(0, kLaneY));
  Seconds(3.05 - Time::unscaledTime());

  EXPECT_FALSE(NewCarMovement::inst->isTouchingAfterGameOver);
  // The glide ended where it was going: a marker right of the left drag
  // limit (marker 3 on three lanes), under the camera's way point.
  const int lane = MarkerUnderCar();
  EXPECT_GE(lane, 0);
  EXPECT_LE(lane, 2);
  EXPECT_FLOAT_EQ(Camera::main()->transform().position().x, 0.5f);
}

TEST_F(LaneDrivingTest, DragFollowsTheFingerStrictlyInsideTheOuterMarkers) {
  struct Case {
    bool fourLanes;
    bool reachesBetweenMarkers3And4;
  };
  for (const Case c : {Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(c.fourLanes ? "four lanes" : "three lanes");
    SetUp();
    LoadCarScene({.entryGlide = 0.05f});
    Seconds(0.3);
    TestMovement::inst->FourWayes = c.fourLanes;
    CarTransform().SetPosition({0, kLaneY, 0});
    Frames(2);
    InputFeed::TouchDown(0, ScreenAt(0, kLaneY));
    Frames(1);

    TouchAt(2.0f);
    EXPECT_NEAR(CarTransform().position().x, 2.0f, 1e-3);
    TouchAt(3.6f);  // beyond marker 0: the car keeps its last place
    EXPECT_NEAR(CarTransform().position().x, 2.0f, 1e-3);
    TouchAt(2.9f);
    EXPECT_NEAR(CarTransform().position().x, 2.9f, 1e-3);
    TouchAt(3.4f);
    EXPECT_LT(CarTransform().position().x, kLaneX[0]);

    TouchAt(-1.0f);
    EXPECT_NEAR(CarTransform().position().x, -1.0f, 1e-3);
    TouchAt(-2.25f);
    EXPECT_NEAR(CarTransform().position().x, c.reachesBetweenMarkers3And4 ? -2.25f : -1.0f, 1e-3);
    TouchAt(-3.5f);
    EXPECT_GT(CarTransform().position().x, c.fourLanes ? kLaneX[4] : kLaneX[3]);
    EXPECT_NEAR(CarTransform().position().y, kLaneY, 1e-3) << "drags keep the resting height";
    TearDown();
  }
}

TEST_F(LaneDrivingTest, FingerDownLiftsTheCarAndLiftingTheFingerDropsItAndStopsItsDrift) {
  LoadCarScene({.entryGlide = 0.05f});
  Seconds(0.3);
  InputFeed::TouchDown(0, ScreenAt(CarTransform().position().x, kLaneY));
  Seconds(0.15);
  EXPECT_NEAR(CarTransform().position().y, kLaneY + 0.5f, 1e-3);

  CarBody().SetVelocity({1, 0, 0});
  const float x = CarTransform().position().x;
  InputFeed::TouchUp(0, ScreenAt(x, kLaneY));
  Seconds(0.15);
  EXPECT_NEAR(CarTransform().position().y, kLaneY, 1e-3);
  EXPECT_EQ(CarBody().velocity(), (Vector3{0, 0, 0}));
  EXPECT_NEAR(CarTransform().position().x, x, 0.05f);
}

TEST_F(LaneDrivingTest, OilAddsDamageShakesAndPushesTheCarIntoANeighbouringLane) {
  struct Case {
    const char* name;
    int lane;  // 1..5, from the right
    bool fourLanes;
    std::set<int> markers;  // where the push may end; the car's own marker when it stays
  };
  const Case cases[] = {
      {"lane 1", 1, false, {1}},
      {"lane 2", 2, false, {0, 2}},
      // The left lane of three, and lane 4 that lies on it: only the middle lane is next to it.
      {"lane 3 on three lanes", 3, false, {1}},
      {"lane 4 on three lanes", 4, false, {1}},
      {"lane 3 on four lanes", 3, true, {1, 3}},
      {"lane 4 on four lanes", 4, true, {2}},
      {"lane 5 on four lanes", 5, true, {3}},
      {"lane 5 on three lanes", 5, false, {4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::set<int> seen;
    const int runs = c.markers.size() > 1 ? 10 : 1;
    for (int seed = 1; seed <= runs; ++seed) {
      SetUp();
      Random::InitState(static_cast<uint64_t>(seed));
      PlayerPrefs::SetInt(prefs::keys::OilViscosityValue, 3);
      LoadCarScene({.entryGlide = 0.05f});
      Seconds(0.3);
      TestMovement::inst->FourWayes = c.fourLanes;
      CarTransform().SetPosition({kLaneX[c.lane - 1], kLaneY, 0});
      Frames(3);
      for (int i = 0; i < 5; ++i) ASSERT_EQ(Car().Ways[static_cast<size_t>(i)], i == c.lane - 1) << "entry " << i;

      Ref<GameObject> oil = PickupOnPlayer(run_tags::OilSpot);
      Frames(3);
      EXPECT_FLOAT_EQ(testmovecar::CarReparePersantage, 3);
      EXPECT_TRUE(oil) << "the oil spot stays";
      EXPECT_NE(CarTransform().eulerAngles().z, 0) << "the car shakes";

      Seconds(0.8 + 0.6 + 0.1);
      EXPECT_NEAR(CarTransform().eulerAngles().z, 0, 1e-3);
      EXPECT_EQ(PlayerPrefs::GetString(prefs::keys::IsGameOverHappened), "false") << "oil does not stop the run";
      EXPECT_TRUE(Car().DoGameOverTweeningForOnce);
      seen.insert(MarkerUnderCar());
      TearDown();
    }
    EXPECT_EQ(seen, c.markers);
  }
}

}  // namespace
}  // namespace run_test

// The movers no scene carries: the swipe lane-step, the keyboard mover, the
// input-axis physics car and the z clamp.
#include <cmath>
#include <string>

#include "RunFixture.h"
#include "platform/input/Input.h"
#include "platform/physics/Colliders2D.h"
#include "platform/physics/Rigidbody.h"
#include "run/Car_controller.h"
#include "run/SmoothMoveSwipe.h"
#include "run/carController.h"
#include "run/clampPosZ.h"

namespace run_test {
namespace {

// An angle in (-180, 180].
float Turn(const Transform& t) { return std::remainder(t.eulerAngles().z, 360.0f); }

class MoversTest : public RunTest {
 protected:
  static GameObject* Load(std::function<GameObject*()> build) {
    SceneManager::Register("Movers", [build] { build()->name = "Mover"; });
    SceneManager::LoadScene("Movers");
    Frames(1);
    return GameObject::Find("Mover");
  }
};

// A swipe steps one lane (1.75) over 0.1 s towards the side it went, unless
// the car is already in the outer lane on that side.
TEST_F(MoversTest, SwipeStepsOneLaneTowardsItsSideUnlessAlreadyOuter) {
  struct Case {
    float startX, fromX, toX;  // screen pixels of the swipe
    float endX;
  };
  const Case cases[] = {{0, 600, 300, -1.75f}, {0, 300, 600, 1.75f}, {-1.8f, 600, 300, -1.8f},
                        {1.8f, 300, 600, 1.8f}, {0, 400, 400, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.startX) + " " + std::to_string(c.fromX) + "->" + std::to_string(c.toX));
    SetUp();
    GameObject* car = Load([&] {
      GameObject* go = GameObject::Create("Car");
      go->transform.localPosition = {c.startX, -6, 0};
      go->AddComponent<SmoothMoveSwipe>();
      return go;
    });
    InputFeed::TouchDown(0, {c.fromX, 300});
    Frames(1);
    InputFeed::TouchMove(0, {c.toX, 300});
    Frames(1);
    InputFeed::TouchUp(0, {c.toX, 300});
    Seconds(0.3);
    EXPECT_NEAR(car->transform.position().x, c.endX, 1e-4f);
    EXPECT_NEAR(car->transform.position().y, -6, 1e-4f);
    TearDown();
  }
}

// Held arrows move the car at `speed` within its bounds and tilt it up to
// the angle; released, it tilts back upright a step every 0.02 s.
TEST_F(MoversTest, KeyboardMoverDrivesWithinItsBoundsTiltsAndStraightensOnRelease) {
  GameObject* car = Load([] {
    GameObject* go = GameObject::Create("Car");
    auto* mover = go->AddComponent<Car_controller>();
    mover->speed = 2;
    mover->rotationSpeed = 1;
    mover->poundary_MinX = -1;
    mover->poundary_MaxX = 1.5f;
    return go;
  });
  InputFeed::Key(KeyCode::Right, true);
  Seconds(0.5);
  EXPECT_NEAR(car->transform.position().x, 1, 0.05f);
  EXPECT_NEAR(Turn(car->transform), -15, 1e-3f) << "tilted right as far as it goes";
  Seconds(1);
  EXPECT_FLOAT_EQ(car->transform.position().x, 1.5f);
  InputFeed::Key(KeyCode::Right, false);
  Seconds(0.1);
  const float tilting = Turn(car->transform);
  EXPECT_GT(tilting, -14.5f);
  EXPECT_LT(tilting, -1);
  Seconds(0.4);
  EXPECT_NEAR(Turn(car->transform), 0, 1e-3f);
  EXPECT_FLOAT_EQ(car->transform.position().x, 1.5f);
}

TEST_F(MoversTest, KeyboardMoverRemovesATrafficCarEnteringItsTrigger) {
  Load([] {
    GameObject* go = GameObject::Create("Car");
    go->AddComponent<Rigidbody2D>()->isKinematic = true;
    go->AddComponent<BoxCollider2D>()->isTrigger = true;
    go->AddComponent<Car_controller>()->poundary_MaxX = 1;
    for (const char* tag : {"Enimey_Car_Empalance", "Obstacles"}) {
      GameObject* other = GameObject::Create(tag);
      other->SetTag(tag);
      other->AddComponent<BoxCollider2D>();
    }
    return go;
  });
  Frames(3);
  EXPECT_EQ(GameObject::Find("Enimey_Car_Empalance"), nullptr);
  EXPECT_NE(GameObject::Find("Obstacles"), nullptr);
}

// The vertical axis pushes the car along its own up; steering turns it
// only once it moves, and the side grip keeps it from drifting sideways.
TEST_F(MoversTest, AxisCarAcceleratesAlongItsNoseAndSteersOnceMoving) {
  GameObject* car = Load([] {
    GameObject* go = GameObject::Create("Car");
    go->AddComponent<Rigidbody2D>();
    auto* drive = go->AddComponent<carController>();
    drive->acceleration = 10;
    drive->steering = 2;
    return go;
  });
  InputFeed::Key(KeyCode::Left, true);
  Frames(2);
  EXPECT_NEAR(Turn(car->transform), 0, 1e-3f) << "turned standing still";
  InputFeed::Key(KeyCode::Left, false);
  InputFeed::Key(KeyCode::Up, true);
  Seconds(1);
  auto* body = car->GetComponent<Rigidbody2D>();
  EXPECT_GT(body->velocity().y, 1);
  EXPECT_NEAR(body->velocity().x, 0, 1e-3f);
  InputFeed::Key(KeyCode::Left, true);
  Seconds(0.5);
  EXPECT_GT(Turn(car->transform), 1) << "turned left (counter-clockwise)";
}

// Past its upper x limit the z takes the upper value, below the lower one
// the lower; in between it is left as it is.
TEST_F(MoversTest, ZClampFollowsTheXLimits) {
  struct Case {
    float x;
    float z;
  };
  const Case cases[] = {{3, 2}, {-3, -2}, {0, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    SetUp();
    GameObject* go = Load([&] {
      GameObject* o = GameObject::Create("Clamped");
      o->transform.localPosition = {c.x, 0, 0.5f};
      auto* clamp = o->AddComponent<clampPosZ>();
      clamp->zValues_x = -2;
      clamp->zValues_y = 2;
      return o;
    });
    Frames(1);
    EXPECT_FLOAT_EQ(go->transform.position().z, c.z);
    TearDown();
  }
}

}  // namespace
}  // namespace run_test

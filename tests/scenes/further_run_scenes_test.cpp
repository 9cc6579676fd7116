// The run scenes besides "NewGamePlay", played in this process: the
// inverse-mode run on its textured road, and the two-player scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/physics/Colliders3D.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "population/EnimyScript.h"
#include "run/TestMovement.h"
#include "runflow/RunFlowGame.h"
#include "twoplayer/SplitScreenSteering.h"
#include "twoplayer/TwoPlayerCar.h"
#include "twoplayer/TwoPlayerRace.h"

namespace {

using namespace engine;
using runflow_test::Active;
using runflow_test::RunFlowGame;
using runflow_test::TextOf;

const runflow_test::CrashCue kNoCrash{.crashAt = 1000};

std::string SurfaceShown(const std::string& object) {
  const auto& material = GameObject::Find(object)->GetComponent<SpriteRenderer>()->material;
  return material.mainTexture ? material.mainTexture->path : "<none>";
}
std::string Surface(int n) { return "sprites/road/surfaces/surface_" + std::to_string(n) + ".svg"; }

// A continued run resumes at `resumeAt`; the next threshold is a few seconds
// on. A gate shows only for a surface better than the saved one, and the
// surface it brings is applied and saved when it passes the car.
TEST(GameMode1Inverse, ADistanceThresholdShowsTheGateOfABetterSurfaceAndItsPassingSavesIt) {
  struct Case {
    int saved;
    float resumeAt;
    const char* gate;  // shown when the threshold is crossed, or none
    int threshold;
    int surfaceAfter;
  };
  const Case cases[] = {
      {0, 95, "SurfaceGate1", 100, 1},
      {1, 95, nullptr, 100, 1},
      {2, 495, "SurfaceGate3", 500, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.threshold);
    SCOPED_TRACE(c.saved);
    RunFlowGame game({.prefs = {"AwardedRoad=int:" + std::to_string(c.saved)},
                      .cue = kNoCrash,
                      .scene = "GameMode1_Inverse",
                      .resumeAt = c.resumeAt});
    game.PlayUntil([] { return false; }, 0.05);
    EXPECT_EQ(SurfaceShown("TexturedRoad"), Surface(c.saved));
    EXPECT_EQ(SurfaceShown("RoadShadow"), Surface(c.saved));
    ASSERT_TRUE(game.PlayUntil([&] { return ScoreManager::CurrentDistanceTraveled >= c.threshold; }, 10));
    game.PlayUntil([] { return false; }, 0.1);
    if (!c.gate) {
      game.PlayUntil([] { return false; }, 4);
      EXPECT_FALSE(Active("SurfaceGate1"));
      EXPECT_EQ(SurfaceShown("TexturedRoad"), Surface(c.saved));
      EXPECT_EQ(PlayerPrefs::GetInt("AwardedRoad"), c.saved);
      continue;
    }
    ASSERT_TRUE(Active(c.gate));
    // Not yet: the gate is still above the car.
    EXPECT_EQ(SurfaceShown("TexturedRoad"), Surface(c.saved));
    EXPECT_EQ(PlayerPrefs::GetInt("AwardedRoad"), c.saved);
    ASSERT_TRUE(game.PlayUntil([] { return runflow_test::Logged("Road*********************************") > 0; }, 4));
    EXPECT_EQ(SurfaceShown("TexturedRoad"), Surface(c.surfaceAfter));
    EXPECT_EQ(SurfaceShown("RoadShadow"), Surface(c.surfaceAfter));
    EXPECT_EQ(PlayerPrefs::GetInt("AwardedRoad"), c.surfaceAfter);
    EXPECT_EQ(PlayerPrefs::GetString("IsGameOverHappened"), "false");
    // Its ride ends below the screen.
    EXPECT_TRUE(game.PlayUntil([&] { return !Active(c.gate); }, 3));
  }
}

// The roadside strip rides down with the road; its copies are moved over to
// the top as they leave, so the screen (y -9 to 9) is always covered.
TEST(GameMode1Inverse, TheRoadsideStripKeepsCoveringTheScreenAsItRides) {
  RunFlowGame game({.cue = kNoCrash, .scene = "GameMode1_Inverse"});
  game.PlayUntil([] { return false; }, 0.05);
  const float startY = GameObject::Find("RoadsideRide")->transform.position().y;
  bool covered = true;
  game.PlayUntil(
      [&] {
        float low = 1e9f, high = -1e9f;
        for (Transform* copy : GameObject::Find("Roadside")->transform.children()) {
          const float y = copy->position().y, half = copy->gameObject().GetComponent<SpriteRenderer>()->worldSize().y / 2;
          low = std::min(low, y - half);
          high = std::max(high, y + half);
        }
        covered = covered && low <= -9 && high >= 9;
        return false;
      },
      10);
  EXPECT_TRUE(covered);
  EXPECT_LT(GameObject::Find("RoadsideRide")->transform.position().y, startY - 100) << "it did not ride";
}

// Its continue panel reloads the inverse run itself, at the crash distance.
TEST(GameMode1Inverse, ItsContinueReloadsItselfAtTheCrashDistance) {
  RunFlowGame game({.cue = {.crashAt = 4.5f}, .scene = "GameMode1_Inverse"});
  ASSERT_TRUE(game.PlayUntil([] { return Active("ContinueFree_Btn"); }, 8));
  game.Play(R"([{"click":"ContinueFree_Btn"}])", 1);
  const auto& loaded = SceneManager::loadedScenes();
  ASSERT_EQ(loaded.size(), 2u);
  EXPECT_EQ(loaded.back(), "GameMode1_Inverse");
  EXPECT_GE(ScoreManager::CurrentDistanceTraveled, PlayerPrefs::GetInt("Distancetraveled"));
  EXPECT_GE(PlayerPrefs::GetInt("Distancetraveled"), 4);
}

// Traffic of the inverse modes drives the player's way: it faces up the road
// and comes down the screen slower than the road does, so the player
// overtakes it.
TEST(InverseModes, TrafficIsDrawnLocallyFacesUpAndIsOvertaken) {
  for (const char* scene : {"GameMode1_Inverse", "BluetoothInverseMode"}) {
    SCOPED_TRACE(scene);
    RunFlowGame game({.scene = scene, .cued = false, .autopilot = true});
    int seen = 0;
    game.PlayUntil(
        [&] {
          for (GameObject* car : GameObject::FindGameObjectsWithTag("Enimey_Car_Empalance")) {
            auto* body = car->GetComponent<Rigidbody>();
            const float road = TestMovement::inst->movementSpeed;
            if (!body || car->transform.position().y > 12 || RoadRider::TrafficPaused) continue;
            ++seen;
            EXPECT_LT(body->velocity().y, 0) << car->name;
            EXPECT_GT(body->velocity().y, -road) << car->name;
            const bool turned = std::abs(car->transform.eulerAngles().z - 180) < 1;
            const bool flipped = car->transform.Find("Body")->gameObject().GetComponent<SpriteRenderer>()->flipY;
            EXPECT_FALSE(turned != flipped) << car->name << " faces down the road";
          }
          return false;
        },
        12);
    EXPECT_GT(seen, 0) << "no traffic came";
  }
}

TwoPlayerCar& Car(int player) {
  return *GameObject::Find("Player" + std::to_string(player) + "Car")->GetComponent<TwoPlayerCar>();
}

// No traffic: the race's spawner goes (it may be switched off until the
// cars have glided in).
void QuietRoad() {
  if (TwoPlayerRace::inst && TwoPlayerRace::inst->TrafficSpawner) Destroy(*TwoPlayerRace::inst->TrafficSpawner);
}

void DropObstacleOn(int player) {
  GameObject* go = GameObject::Create("DroppedObstacle" + std::to_string(player));
  go->SetTag("Obstacles");
  go->transform.localPosition = Car(player).transform().position();
  go->AddComponent<BoxCollider>()->size = {0.6f, 0.6f, 1};
}

// A crash ends that player's drive; the other drives on and wins; crashes
// in the same step are a draw. The result stops the road and both clocks.
TEST(TwoPlayerScenes, ACrashEndsThatPlayersDriveAndTheResultNamesTheWinner) {
  struct Case {
    const char* scene;
    std::vector<int> crashing;
    const char* result;
  };
  const Case cases[] = {
      {"BluetoothNormalMode", {1}, "Player2Wins"},
      {"BluetoothInverseMode", {2}, "Player1Wins"},
      {"BluetoothNormalMode", {1, 2}, "Draw"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    SCOPED_TRACE(c.scene);
    RunFlowGame game({.scene = c.scene, .cued = false});
    QuietRoad();
    ASSERT_TRUE(game.PlayUntil([] { return !Car(1).steering->isLocked && !Car(2).steering->isLocked; }, 3));
    for (int player : c.crashing) DropObstacleOn(player);
    game.PlayUntil([] { return false; }, 0.2);
    for (int player : {1, 2}) {
      const bool crashed = std::count(c.crashing.begin(), c.crashing.end(), player) > 0;
      EXPECT_EQ(Car(player).isDriving, !crashed) << player;
      EXPECT_EQ(Car(player).steering->isLocked, crashed) << player;
    }
    EXPECT_FALSE(Active("ResultPanel"));
    ASSERT_TRUE(game.PlayUntil([] { return Active("ResultPanel"); }, 2));
    EXPECT_TRUE(Active(c.result));
    for (const char* other : {"Draw", "Player1Wins", "Player2Wins"}) {
      if (std::string(other) != c.result) {
        EXPECT_FALSE(Active(other)) << other;
      }
    }
    const int first = Car(1).distance(), second = Car(2).distance();
    EXPECT_EQ(TextOf("Player1ResultDistance"), std::to_string(first));
    EXPECT_EQ(TextOf("Player2ResultDistance"), std::to_string(second));
    EXPECT_TRUE(TestMovement::inst->isPauseGame);
    game.PlayUntil([] { return false; }, 1);
    EXPECT_EQ(Car(1).distance(), first);
    EXPECT_EQ(Car(2).distance(), second);

    game.Play(R"([{"at":0,"click":"RestartButton"}])", 0.2);
    EXPECT_EQ(SceneManager::activeSceneName(), c.scene);
    EXPECT_FALSE(Active("ResultPanel"));
    EXPECT_FALSE(TestMovement::inst->isPauseGame);
    EXPECT_EQ(Car(1).Timer, Car(2).Timer);
    EXPECT_LT(Car(1).Timer, 0.3f);
  }
}

// A drag by each finger from x `from` to `to` (screen fractions) in three
// steps, starting now; script times count from the game's start.
struct Drag {
  int finger;
  double from, to;
};
std::string Drags(const std::vector<Drag>& drags) {
  const double now = Time::unscaledTime() + 0.05;
  std::string steps;
  auto step = [&](double at, const char* phase, const Drag& d, double x) {
    steps += std::string(steps.empty() ? "[" : ",") + R"({"at":)" + std::to_string(now + at) + R"(,"touch":")" +
             phase + R"(","x":)" + std::to_string(x) + R"(,"y":0.8,"finger":)" + std::to_string(d.finger) + "}";
  };
  for (const Drag& d : drags) step(0, "down", d, d.from);
  for (int i = 1; i <= 3; ++i) {
    for (const Drag& d : drags) step(0.1 * i, "move", d, d.from + (d.to - d.from) * i / 3);
  }
  for (const Drag& d : drags) step(0.4, "up", d, d.to);
  return steps + "]";
}

float X(int player) { return Car(player).transform().position().x; }

// Each car follows the fingers on its own half of the screen only; a second
// finger on the other half steers the other car at the same time.
TEST(TwoPlayerScenes, EachHalfOfTheScreenSteersItsOwnCar) {
  RunFlowGame game({.scene = "BluetoothNormalMode", .cued = false});
  QuietRoad();
  ASSERT_TRUE(game.PlayUntil([] { return !Car(2).steering->isLocked; }, 3));
  const float start1 = X(1), start2 = X(2);
  game.Play(Drags({{0, 0.3, 0.2}}), 0.6);
  EXPECT_LT(X(1), start1 - 0.5f);
  EXPECT_FLOAT_EQ(X(2), start2);

  const float now1 = X(1);
  game.Play(Drags({{3, 0.7, 0.6}, {4, 0.3, 0.4}}), 0.6);
  EXPECT_LT(X(2), start2 - 0.5f);
  EXPECT_GT(X(1), now1 + 0.5f);
}

// Pausing stops both clocks and the road until resumed; the pause menu's
// restart starts the race again.
TEST(TwoPlayerScenes, PauseHoldsTheRaceAndItsMenuResumesOrRestarts) {
  RunFlowGame game({.scene = "BluetoothInverseMode", .cued = false});
  QuietRoad();
  game.PlayUntil([] { return false; }, 2);
  game.Play(R"([{"at":0,"click":"PauseButton"}])", 0.1);
  ASSERT_TRUE(Active("PauseMenu"));
  const float held = Car(1).Timer;
  game.PlayUntil([] { return false; }, 1);
  EXPECT_FLOAT_EQ(Car(1).Timer, held);
  EXPECT_FLOAT_EQ(Car(2).Timer, held);

  game.Play(R"([{"at":0,"click":"Resume_Btn"}])", 1);
  EXPECT_FALSE(Active("PauseMenu"));
  EXPECT_GT(Car(1).Timer, held + 0.5f);

  game.Play(R"([{"at":0,"click":"PauseButton"},{"at":0,"wait":0.1,"click":"PauseRestart_Btn"}])", 0.5);
  EXPECT_EQ(SceneManager::loadedScenes().size(), 2u);
  EXPECT_FALSE(Active("PauseMenu"));
  EXPECT_EQ(Time::timeScale, 1);
  EXPECT_LT(Car(1).Timer, 0.5f);
}

// With the demo driver on, it takes player 2's car and leaves player 1's to
// the player.
TEST(TwoPlayerScenes, TheDemoDriverSteersTheSecondCar) {
  RunFlowGame game({.scene = "BluetoothNormalMode", .cued = false, .autopilot = true});
  const float start1 = Car(1).transform().position().x;
  float furthest = 0;
  game.PlayUntil(
      [&] {
        if (!Car(2).steering->isLocked) furthest = std::max(furthest, std::abs(Car(2).transform().position().x - 1));
        return !Car(2).isDriving;
      },
      12);
  EXPECT_GT(furthest, 0.5f) << "player 2's car never moved from its lane";
  if (Car(1).isDriving) {
    EXPECT_FLOAT_EQ(Car(1).transform().position().x, start1);
  }
}

}  // namespace

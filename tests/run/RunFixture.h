#pragma once
// Small hand-built run scenes for the run core's tests, driven through the
// real engine at 1/60 s frames with the preferences store in memory (or in a
// temporary profile folder where a test needs the disk).
//
// The "NewGamePlay" scene here holds only what the car, the steering and the
// crash sequence use: a camera, five lane markers with their lane volumes
// "Way1".."Way5" (x = 3, 1.5, 0, -1.5, -3 at y = -6, index 0 rightmost), the
// player's car, a road without pieces, the score class and the panels.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/loop/Engine.h"
#include "platform/physics/Colliders3D.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/random/Random.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "population/EnimyScript.h"
#include "population/OilSpotMovement.h"
#include "run/HitExample.h"
#include "run/NewCarMovement.h"
#include "run/RunTags.h"
#include "run/ScoreManager.h"
#include "run/TestMovement.h"
#include "run/testmovecar.h"

namespace run_test {

using namespace engine;

inline constexpr float kFrame = 1.0f / 60.0f;
inline constexpr float kLaneX[] = {3, 1.5f, 0, -1.5f, -3};
inline constexpr float kLaneY = -6;

inline void Frames(int n) {
  for (int i = 0; i < n; ++i) Engine::Frame(kFrame);
}
// Steps frames until `seconds` of real time have passed from now.
inline void Seconds(double seconds) {
  const double until = Time::unscaledTime() + seconds;
  while (Time::unscaledTime() < until - 1e-9) Engine::Frame(kFrame);
}

inline SpritePtr NamedSprite(const std::string& name) {
  auto sprite = std::make_shared<Sprite>();
  sprite->path = name;
  return sprite;
}

inline GameObject* WithRenderer(GameObject* go) {
  go->AddComponent<SpriteRenderer>();
  return go;
}

inline Text* Label(const std::string& name) { return GameObject::Create(name)->AddComponent<Text>(); }

inline GameObject* Box(const std::string& name, const std::string& tag, Vector3 at, Vector3 size, bool trigger) {
  GameObject* go = GameObject::Create(name);
  go->SetTag(tag);
  go->transform.localPosition = at;
  auto* box = go->AddComponent<BoxCollider>();
  box->size = size;
  box->isTrigger = trigger;
  return go;
}

// A road with the given pieces (none for the car scenes) and one-entry
// picture sets; the lane marker arrays stay empty.
inline TestMovement* BuildRoad(Camera* camera, int pieces) {
  GameObject* roadObject = GameObject::Create("Road");
  auto* road = roadObject->AddComponent<TestMovement>();
  road->MainCamera = camera;
  road->Wayes4_OriginalImage = WithRenderer(GameObject::Create("Four"))->GetComponent<SpriteRenderer>();
  road->OriginalImage = WithRenderer(GameObject::Create("Three"))->GetComponent<SpriteRenderer>();
  road->ChangeWayImage = WithRenderer(GameObject::Create("ThreeToFour"))->GetComponent<SpriteRenderer>();
  road->NextRoadImage = WithRenderer(GameObject::Create("Next"))->GetComponent<SpriteRenderer>();
  road->FourWayRoads = {NamedSprite("four0")};
  road->ThreeWayRoads = {NamedSprite("three0")};
  road->FromThreeToFourWayRoads = {NamedSprite("threeToFour0")};
  for (int i = 0; i < pieces; ++i) {
    GameObject* piece = WithRenderer(GameObject::Create("Piece" + std::to_string(i), &roadObject->transform));
    GameObject::Create("Decoration", &piece->transform)->SetActive(false);
    road->Background1.push_back(piece);
  }
  return road;
}

struct CarSceneOptions {
  float entryGlide = 3;  // NewCarMovement.StartMovementDuration
};

inline void BuildCarScene(const CarSceneOptions& options) {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->orthographicSize = 9;
  GameObject* cameraWayPoint = GameObject::Create("CameraWay0");
  cameraWayPoint->transform.localPosition = {0.5f, 0, 0};

  GameObject* lanes = GameObject::Create("Lanes");
  auto* hit = lanes->AddComponent<HitExample>();
  hit->strength2 = 10;
  hit->viberation2 = 10;
  hit->ransdom2 = 90;
  for (int i = 0; i < 5; ++i) {
    GameObject* marker = GameObject::Create("Marker" + std::to_string(i));
    marker->transform.localPosition = {kLaneX[i], kLaneY, 0};
    hit->WaysObject.push_back(marker);
    Box("Way" + std::to_string(i + 1), run_tags::Ways[i], {kLaneX[i], kLaneY, 0}, {1.4f, 20, 1}, true);
  }

  GameObject* car = Box("PlayerCar", run_tags::Player, {0, kLaneY, 0}, {0.8f, 1.4f, 1}, false);
  car->AddComponent<Rigidbody>();
  auto* animator = car->AddComponent<Animator>();
  animator->AddBool("IsGameOver");
  animator->AddBool("IsSlippery");
  auto* steering = car->AddComponent<NewCarMovement>();
  steering->MainCamera = cameraObject;
  steering->CameraWayPoints = {cameraWayPoint};
  steering->boundariesLains = hit;
  steering->StartMovementDuration = options.entryGlide;
  hit->MainPlayer = car;

  auto* driver = car->AddComponent<testmovecar>();
  driver->OilSlipperyAnimator = animator;
  driver->GameOverPanel = GameObject::Create("GameOverPanel");
  driver->GameOverPanel->SetActive(false);
  driver->ContinuePanel = GameObject::Create("ContinuePanel");
  driver->ContinuePanel->SetActive(false);
  driver->GameOverWall = GameObject::Create("GameOverWall");
  driver->GameOverWall->SetActive(false);
  driver->PauseButton = GameObject::Create("PauseButton");
  driver->GameShowenCounter = GameObject::Create("GameShowenCounter");

  BuildRoad(camera, 0);

  auto* score = GameObject::Create("Score")->AddComponent<ScoreManager>();
  score->GameView_CurrentScore = Label("Distance");
  score->HighScore_DistanceText = Label("Best");
  score->CurrentScoreText = Label("FinalScore");
  score->AvilableMoneyScoreText = Label("Money");
  score->InScreen_CurrentAmountOfMoney = Label("Coins");
}

class RunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    PlayerPrefs::Close();
  }
  void TearDown() override {
    // Every engine call is guarded, so a throwing moment would only show in the log.
    for (const LogLine& line : Debug::Lines()) {
      EXPECT_NE(line.level, LogLevel::Error) << line.message;
    }
    Engine::Reset();
    PlayerPrefs::Close();
  }

  // Registers the car scene as "NewGamePlay" and loads it; the car has
  // started once this returns.
  static void LoadCarScene(CarSceneOptions options = {}) {
    SceneManager::Register("NewGamePlay", [options] { BuildCarScene(options); });
    ReloadRun();
  }
  // What the run flow screens do when they leave the run: time scale 1, pause
  // flags cleared, the run scene loaded again.
  static void ReloadRun() {
    Time::timeScale = 1;
    EnimyScript::IsPasueEverything = false;
    OilSpotMovement::IsPasueEverything = false;
    SceneManager::LoadScene("NewGamePlay");
    Frames(2);
  }

  static testmovecar& Car() { return *testmovecar::inst; }
  static Transform& CarTransform() { return testmovecar::inst->transform(); }

  // A traffic car (or an obstacle) put right on the player's car: they touch
  // in the next physics step.
  static GameObject* TrafficCarOnPlayer() {
    GameObject* other = Box("Traffic", run_tags::TrafficCar, CarTransform().position(), {0.8f, 1.4f, 1}, false);
    other->AddComponent<Rigidbody>();
    other->AddComponent<EnimyScript>()->speedcar = 6;
    return other;
  }
  static GameObject* ObstacleOnPlayer() {
    GameObject* other = Box("Obstacle", run_tags::Obstacles, CarTransform().position(), {0.8f, 0.8f, 1}, false);
    other->AddComponent<OilSpotMovement>()->OilSpeed = 4;
    return other;
  }
  static GameObject* PickupOnPlayer(const char* tag) {
    return Box(tag, tag, CarTransform().position(), {0.6f, 0.6f, 1}, true);
  }
};

}  // namespace run_test

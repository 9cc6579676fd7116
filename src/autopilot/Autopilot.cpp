#include "autopilot/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "autopilot/LaneRating.h"
#include "autopilot/LobbyPilot.h"
#include "online/PhotonPlayerMovement.h"
#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/loop/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"
#include "population/EnimyScript.h"
#include "run/HitExample.h"
#include "run/NewCarMovement.h"
#include "run/RunTags.h"
#include "run/TestMovement.h"
#include "twoplayer/SplitScreenSteering.h"

namespace autopilot {

using namespace engine;

namespace {

constexpr float kThumbSpeed = 9;        // world units per second the finger moves sideways
constexpr float kSwitchMargin = 30;     // a new lane must be this much better
constexpr float kEdgeClearance = 0.05f;  // the drag limits are strict

// Half the drawn size: the picture is what a player dodges.
Vector2 HalfSize(const GameObject& go) {
  if (auto* r = go.GetComponent<SpriteRenderer>(); r && r->sprite) return r->worldSize() * 0.5f;
  return {0.6f, 0.6f};
}

// What the driver looks at, by tag, in the order the things are rated.
struct Watched {
  std::string_view tag;
  RoadThing::Kind kind;
};
constexpr Watched kWatched[] = {{run_tags::TrafficCar, RoadThing::Kind::Danger},
                                {run_tags::Obstacles, RoadThing::Kind::Danger},
                                {run_tags::OilSpot, RoadThing::Kind::Slippery},
                                {run_tags::CollectedCoin, RoadThing::Kind::Reward},
                                {run_tags::SpeedUpPowerUps, RoadThing::Kind::Reward}};

// Every watched thing on the road, tag by tag, each in creation order.
void Collect(LaneRatingInput& in, float roadSpeed) {
  for (const Watched& watched : kWatched) {
    for (const GameObject* go : World::Get().WithTag(watched.tag)) {
      if (go->isTemplate() || !go->activeInHierarchy()) continue;
      float closing = roadSpeed;
      if (auto* car = go->GetComponent<EnimyScript>()) closing += static_cast<float>(car->speedcar);
      const Vector3 p = go->transform.position();
      in.things.push_back({{p.x, p.y}, HalfSize(*go), closing, watched.kind});
    }
  }
}

Vector2 ToScreen(const Camera& camera, float x, float y) {
  const Vector3 s = camera.WorldToScreenPoint({x, y, 0});
  return {s.x, s.y};
}

// The car the demo driver steers this frame, its lanes and drag limits, and
// where its finger goes down.
struct SteeredCar {
  GameObject* car = nullptr;
  std::vector<float> laneX;
  float leftLimit = 0, rightLimit = 0;
  int finger = 0;
  float fingerDownX = 0;  // screen x where the finger goes down; < 0: over the car
};

// The single-player run's car, steered by touch 0 anywhere on the screen.
std::optional<SteeredCar> RunCar() {
  GameObject* car = GameObject::FindWithTag(run_tags::Player);
  NewCarMovement* steering = NewCarMovement::inst.get();
  TestMovement* road = TestMovement::inst.get();
  HitExample* lanes = HitExample::inst.get();
  if (!car || !steering || !road || !lanes || steering->isTouchingAfterGameOver) return std::nullopt;
  SteeredCar steered;
  steered.car = car;
  const int laneCount = road->FourWayes ? 4 : 3;
  for (int i = 0; i < laneCount && i < static_cast<int>(lanes->WaysObject.size()); ++i) {
    steered.laneX.push_back(lanes->WaysObject[static_cast<size_t>(i)]->transform.position().x);
  }
  steered.rightLimit = lanes->WaysObject.at(static_cast<size_t>(steering->rightPositionLane))->transform.position().x;
  steered.leftLimit = lanes->WaysObject.at(static_cast<size_t>(steering->leftPositionLane))->transform.position().x;
  steered.fingerDownX = -1;
  return steered;
}

// The online race's car: it steers by buttons, not by dragging.
constexpr int kRaceButtonFinger = 2;
constexpr float kRaceSideways = 4;  // the race car's own sideways speed
constexpr float kOnTheLane = 0.15f;
std::optional<SteeredCar> RaceCar() {
  PhotonPlayerMovement* car = PhotonPlayerMovement::local.get();
  HitExample* lanes = HitExample::inst.get();
  if (!car || !lanes || !car->gameObject().CompareTag(run_tags::Player)) return std::nullopt;
  GameObject* right = GameObject::Find("MoveCarRight");
  if (!right || !right->activeInHierarchy()) return std::nullopt;
  SteeredCar steered;
  steered.car = &car->gameObject();
  for (size_t i = 0; i < 4 && i < lanes->WaysObject.size(); ++i) {
    steered.laneX.push_back(lanes->WaysObject[i]->transform.position().x);
  }
  steered.leftLimit = car->boundary.Photon_xMin;
  steered.rightLimit = car->boundary.Photon_xMax;
  steered.finger = kRaceButtonFinger;
  return steered;
}

// The second car of two on one phone, steered by a finger of its own on its
// half of the screen, so that one person can play against the demo driver.
constexpr int kSecondPlayersFinger = 1;
std::optional<SteeredCar> SplitScreenCar() {
  SplitScreenSteering* steering = SplitScreenSteering::demoDrivenCar.get();
  if (!steering || steering->isLocked) return std::nullopt;
  SteeredCar steered{&steering->gameObject(), steering->laneX, steering->leftLimitX, steering->rightLimitX,
                     kSecondPlayersFinger, 0};
  const float half = static_cast<float>(Screen::width()) / 2;
  steered.fingerDownX = steering->side == SplitScreenSteering::Side::Left ? half / 2 : half + half / 2;
  return steered;
}

}  // namespace

void Autopilot::Install() {
  Reset();
  Engine::AddHook(Engine::Phase::Input, "Autopilot", [] {
    LobbyPilot::Press();
    Steer();
  });
}

void Autopilot::Reset() {
  finger_.reset();
  targetLane_ = -1;
  heldButton_ = 0;
}

void Autopilot::HoldButton(int side) {
  if (side == heldButton_) return;
  if (finger_) InputFeed::TouchUp(kRaceButtonFinger, *finger_);
  finger_.reset();
  heldButton_ = side;
  if (side == 0) return;
  GameObject* button = GameObject::Find(side > 0 ? "MoveCarRight" : "MoveCarLeft");
  auto* rect = button ? button->GetComponent<RectTransform>() : nullptr;
  if (!rect) return;
  finger_ = rect->ScreenRect().center();
  InputFeed::TouchDown(kRaceButtonFinger, *finger_);
}

void Autopilot::SteerRaceCar(const std::vector<float>& scores, const std::vector<float>& laneX, float carX) {
  const int best = static_cast<int>(std::max_element(scores.begin(), scores.end()) - scores.begin());
  if (targetLane_ < 0 || targetLane_ >= static_cast<int>(scores.size()) ||
      scores[static_cast<size_t>(best)] > scores[static_cast<size_t>(targetLane_)] + kSwitchMargin) {
    targetLane_ = best;
  }
  const float gap = laneX[static_cast<size_t>(targetLane_)] - carX;
  HoldButton(gap > kOnTheLane ? 1 : gap < -kOnTheLane ? -1 : 0);
}

void Autopilot::Steer() {
  Camera* camera = Camera::main();
  const bool splitScreen = static_cast<bool>(SplitScreenSteering::demoDrivenCar);
  const bool race = static_cast<bool>(PhotonPlayerMovement::local);
  std::optional<SteeredCar> steered = race ? RaceCar() : splitScreen ? SplitScreenCar() : RunCar();
  if (!camera || !steered) {
    if (finger_) InputFeed::TouchUp(race ? kRaceButtonFinger : fingerId_, *finger_);
    finger_.reset();
    heldButton_ = 0;
    targetLane_ = -1;
    return;
  }
  GameObject* car = steered->car;

  LaneRatingInput in;
  in.laneX = steered->laneX;
  const Vector3 carAt = car->transform.position();
  in.carX = carAt.x;
  in.carY = carAt.y;
  in.carHalfSize = HalfSize(*car);
  in.steerSpeed = race ? kRaceSideways : kThumbSpeed;
  const float roadSpeed = TestMovement::inst ? TestMovement::inst->movementSpeed : 0;
  Collect(in, roadSpeed);
  if (in.laneX.empty()) return;

  const std::vector<float> scores = RateLanes(in);
  if (race) return SteerRaceCar(scores, in.laneX, carAt.x);
  const int best = static_cast<int>(std::max_element(scores.begin(), scores.end()) - scores.begin());
  if (targetLane_ < 0 || targetLane_ >= static_cast<int>(scores.size()) ||
      scores[static_cast<size_t>(best)] > scores[static_cast<size_t>(targetLane_)] + kSwitchMargin) {
    targetLane_ = best;
  }
  const float goal = std::clamp(in.laneX[static_cast<size_t>(targetLane_)], steered->leftLimit + kEdgeClearance,
                                steered->rightLimit - kEdgeClearance);

  if (!finger_) {
    fingerId_ = steered->finger;
    finger_ = ToScreen(*camera, carAt.x, carAt.y);
    if (steered->fingerDownX >= 0) finger_->x = steered->fingerDownX;
    fingerToCar_ = camera->ScreenToWorldPoint({finger_->x, finger_->y, 0}).x - carAt.x;
    InputFeed::TouchDown(fingerId_, *finger_);
    return;
  }
  const Vector3 fingerWorld = camera->ScreenToWorldPoint({finger_->x, finger_->y, 0});
  // Something else moved the car (oil, the road widening): lift the finger
  // and put it down again where the car is, as a player would.
  if (std::fabs(fingerWorld.x - carAt.x - fingerToCar_) > 0.2f) {
    InputFeed::TouchUp(fingerId_, *finger_);
    finger_.reset();
    return;
  }
  const float step = std::clamp(goal - carAt.x, -kThumbSpeed * Time::unscaledDeltaTime(),
                                kThumbSpeed * Time::unscaledDeltaTime());
  if (std::fabs(step) < 1e-4f) return;
  finger_ = ToScreen(*camera, fingerWorld.x + step, carAt.y);
  InputFeed::TouchMove(fingerId_, *finger_);
}

}  // namespace autopilot

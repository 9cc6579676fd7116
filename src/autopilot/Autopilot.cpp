#include "autopilot/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "autopilot/LaneRating.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/loop/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "population/EnimyScript.h"
#include "run/HitExample.h"
#include "run/NewCarMovement.h"
#include "run/RunTags.h"
#include "run/TestMovement.h"

namespace autopilot {

using namespace engine;

namespace {

constexpr int kFinger = 0;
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
  const char* tag;
  RoadThing::Kind kind;
};
constexpr Watched kWatched[] = {{run_tags::TrafficCar, RoadThing::Kind::Danger},
                                {run_tags::Obstacles, RoadThing::Kind::Danger},
                                {run_tags::OilSpot, RoadThing::Kind::Slippery},
                                {run_tags::CollectedCoin, RoadThing::Kind::Reward},
                                {run_tags::SpeedUpPowerUps, RoadThing::Kind::Reward}};

// Every watched thing on the road, gathered in one pass over the objects.
void Collect(LaneRatingInput& in, float roadSpeed) {
  std::vector<RoadThing> byTag[std::size(kWatched)];
  for (const auto& owned : World::Get().objects()) {
    const GameObject& go = *owned;
    if (go.isTemplate() || !go.activeInHierarchy()) continue;
    for (size_t w = 0; w < std::size(kWatched); ++w) {
      if (go.tag != kWatched[w].tag) continue;
      float closing = roadSpeed;
      if (auto* car = go.GetComponent<EnimyScript>()) closing += static_cast<float>(car->speedcar);
      const Vector3 p = go.transform.position();
      byTag[w].push_back({{p.x, p.y}, HalfSize(go), closing, kWatched[w].kind});
      break;
    }
  }
  for (const auto& things : byTag) in.things.insert(in.things.end(), things.begin(), things.end());
}

Vector2 ToScreen(const Camera& camera, float x, float y) {
  const Vector3 s = camera.WorldToScreenPoint({x, y, 0});
  return {s.x, s.y};
}

}  // namespace

void Autopilot::Install() {
  Reset();
  Engine::AddHook(Engine::Phase::Input, "Autopilot", [] { Steer(); });
}

void Autopilot::Reset() {
  finger_.reset();
  targetLane_ = -1;
}

void Autopilot::Steer() {
  GameObject* car = GameObject::FindWithTag(run_tags::Player);
  Camera* camera = Camera::main();
  NewCarMovement* steering = NewCarMovement::inst.get();
  TestMovement* road = TestMovement::inst.get();
  HitExample* lanes = HitExample::inst.get();
  const bool canSteer = car && camera && steering && road && lanes && !steering->isTouchingAfterGameOver;
  if (!canSteer) {
    if (finger_) InputFeed::TouchUp(kFinger, *finger_);
    finger_.reset();
    targetLane_ = -1;
    return;
  }

  LaneRatingInput in;
  const int laneCount = road->FourWayes ? 4 : 3;
  for (int i = 0; i < laneCount && i < static_cast<int>(lanes->WaysObject.size()); ++i) {
    in.laneX.push_back(lanes->WaysObject[static_cast<size_t>(i)]->transform.position().x);
  }
  const Vector3 carAt = car->transform.position();
  in.carX = carAt.x;
  in.carY = carAt.y;
  in.carHalfSize = HalfSize(*car);
  in.steerSpeed = kThumbSpeed;
  const float roadSpeed = road->movementSpeed;
  Collect(in, roadSpeed);
  if (in.laneX.empty()) return;

  const std::vector<float> scores = RateLanes(in);
  const int best = static_cast<int>(std::max_element(scores.begin(), scores.end()) - scores.begin());
  if (targetLane_ < 0 || targetLane_ >= static_cast<int>(scores.size()) ||
      scores[static_cast<size_t>(best)] > scores[static_cast<size_t>(targetLane_)] + kSwitchMargin) {
    targetLane_ = best;
  }

  const float right = lanes->WaysObject.at(static_cast<size_t>(steering->rightPositionLane))->transform.position().x;
  const float left = lanes->WaysObject.at(static_cast<size_t>(steering->leftPositionLane))->transform.position().x;
  const float goal = std::clamp(in.laneX[static_cast<size_t>(targetLane_)], left + kEdgeClearance,
                                right - kEdgeClearance);

  if (!finger_) {
    finger_ = ToScreen(*camera, carAt.x, carAt.y);
    fingerToCar_ = camera->ScreenToWorldPoint({finger_->x, finger_->y, 0}).x - carAt.x;
    InputFeed::TouchDown(kFinger, *finger_);
    return;
  }
  const Vector3 fingerWorld = camera->ScreenToWorldPoint({finger_->x, finger_->y, 0});
  // Something else moved the car (oil, the road widening): lift the finger
  // and put it down again where the car is, as a player would.
  if (std::fabs(fingerWorld.x - carAt.x - fingerToCar_) > 0.2f) {
    InputFeed::TouchUp(kFinger, *finger_);
    finger_.reset();
    return;
  }
  const float step = std::clamp(goal - carAt.x, -kThumbSpeed * Time::unscaledDeltaTime(),
                                kThumbSpeed * Time::unscaledDeltaTime());
  if (std::fabs(step) < 1e-4f) return;
  finger_ = ToScreen(*camera, fingerWorld.x + step, carAt.y);
  InputFeed::TouchMove(kFinger, *finger_);
}

}  // namespace autopilot

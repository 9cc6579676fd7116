/*
 * Carries road items downward frame by frame and settles what is removed when two of them overlap.
 * The item's tag picks its speed in Update: the four riding tags copy TestMovement's speed, so
 * TestMovement::inst must be set before such an item starts, while other tags use OilSpeed.
 * OnTriggerEnter gathers verdicts from the rule table and two special cases before it destroys
 * anything, so the order of the rows does not matter.
 */
#include "population/OilSpotMovement.h"

#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/time/Time.h"
#include "population/ObstaclesSpawner.h"
#include "population/PopulationTags.h"
#include "run/RunTags.h"
#include "run/TestMovement.h"

using namespace engine;
namespace tags = run_tags;

namespace {

constexpr int kSlowDownSteps = 3;
constexpr float kSlowDownStep = 3;
constexpr float kSlowDownPause = 0.2f;
constexpr float kReInstantiateDelay = 0.7f;

enum class Removes { Other, Itself };
// Each item of an overlapping pair applies the rows of its own tag, so a
// pair's outcome is both items' rows together.
struct OverlapRule {
  std::string_view own;
  std::string_view other;
  Removes removes;
};
// When both items handle the entry, an obstacle and a coin agree that the obstacle goes and the
// coin stays, while an oil spot and a speed-up each remove the other, so both go.
constexpr OverlapRule kOverlapRules[] = {
    {tags::Obstacles, tags::Obstacles, Removes::Other},
    {tags::Obstacles, tags::SpeedUpPowerUps, Removes::Other},
    {tags::Obstacles, tags::CollectedCoin, Removes::Itself},
    {tags::SpeedUpPowerUps, tags::OilSpot, Removes::Other},
    {tags::SpeedUpPowerUps, tags::SpeedUpPowerUps, Removes::Other},
    {tags::SpeedUpPowerUps, tags::Obstacles, Removes::Itself},
    {tags::OilSpot, tags::OilSpot, Removes::Other},
    {tags::OilSpot, tags::CollectedCoin, Removes::Other},
    {tags::OilSpot, tags::SpeedUpPowerUps, Removes::Other},
    {tags::OilSpot, tags::Obstacles, Removes::Other},
    {tags::CollectedCoin, tags::OilSpot, Removes::Other},
    {tags::CollectedCoin, tags::CollectedCoin, Removes::Other},
    {tags::CollectedCoin, tags::Obstacles, Removes::Other},
};

// Only the capsule counts as the body; colliders of other shapes on an object with the car's tag
// are ignored.
bool IsTrafficCarBody(const Collider& collider) {
  const bool capsule = collider.kind() == ColliderKind::Capsule || collider.kind() == ColliderKind::Capsule2D;
  return capsule && collider.gameObject().CompareTag(tags::TrafficCar);
}

}  // namespace

bool OilSpotMovement::RidesWithTheRoad() const {
  const std::string& own = tag();
  return own == tags::OilSpot || own == tags::CollectedCoin || own == tags::Obstacles || own == tags::SpeedUpPowerUps;
}

void OilSpotMovement::Start() {
  if (RidesWithTheRoad()) OilSpeed2 = TestMovement::inst->movementSpeed;
}

void OilSpotMovement::Update() {
  if (IsPasueEverything) return;
  float speed = OilSpeed;
  if (RidesWithTheRoad()) {
    OilSpeed2 = TestMovement::inst->movementSpeed;
    speed = OilSpeed2;
  }
  transform().Translate({0, -speed * Time::deltaTime(), 0});
}

void OilSpotMovement::OnTriggerEnter(Collider& other) {
  GameObject& them = other.gameObject();
  const std::string& own = tag();
  bool removeOther = false;
  bool removeItself = false;
  for (const OverlapRule& rule : kOverlapRules) {
    if (own != rule.own || them.tag() != rule.other) continue;
    (rule.removes == Removes::Other ? removeOther : removeItself) = true;
  }
  // This pair has no table row because the outcome depends on state: the speed-up goes only while
  // the coin has not yet entered the screen zone.
  if (own == tags::CollectedCoin && them.CompareTag(tags::SpeedUpPowerUps) && !isVisible) removeOther = true;
  if ((own == tags::CollectedCoin || own == tags::SpeedUpPowerUps) && IsTrafficCarBody(other)) removeItself = true;
  if (them.CompareTag(population_tags::OnScreenZone)) isVisible = true;
  if (removeOther) Destroy(them);
  if (removeItself) Destroy(gameObject());
}

Routine OilSpotMovement::SpeedSlowDown() {
  for (int i = 0; i < kSlowDownSteps; ++i) {
    OilSpeed -= kSlowDownStep;
    OilSpeed2 -= kSlowDownStep;
    co_await WaitForSeconds(kSlowDownPause);
  }
  // Clears whatever the fixed steps leave: an OilSpeed of 10 goes 7, 4, 1, each held for one
  // pause, then 0.
  OilSpeed = 0;
  OilSpeed2 = 0;
}

Routine OilSpotMovement::ReInstantiate() {
  co_await WaitForSeconds(kReInstantiateDelay);
  ObstaclesSpawner::inst->InstantiateObstacles();
}

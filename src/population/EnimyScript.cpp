/*
 * Drives one traffic car down the road and lets it react once to what its sensors report. Update
 * sets the velocity each frame, collisions merge speeds or remove the other object, and triggers
 * start ReactToWhatIsAhead after a short delay. That routine reads the sensor flags in
 * OtherTrackes and the lane flags in CarInTrackesNumber, then changes lane or passes the car's
 * speed to the item ahead. applyTwiiningForOnce and hitForOnce limit how often this happens.
 */
#include "population/EnimyScript.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/log/Debug.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Colliders3D.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/random/Random.h"
#include "platform/tween/TransformTweens.h"
#include "population/OilSpotMovement.h"
#include "population/PopulationTags.h"
#include "run/RunTags.h"
#include "run/TestMovement.h"

using namespace engine;

namespace {

constexpr float kReactionDelay = 0.01f;
constexpr int kSlowDownSteps = 3;
constexpr int kSlowDownStep = 4;
constexpr float kSlowDownPause = 0.2f;
// These values index OtherTrackes, and Ahead also indexes HittedObjects, so they must match the
// order in which those are filled.
enum Sensor { TowardsLaneOne = 0, Ahead = 1, AwayFromLaneOne = 2 };

}  // namespace

// Everything is taken at creation: the engine runs the first physics step
// (a crash, a merge) before a new component's first frame.
void EnimyScript::Awake() {
  inst = this;
  // Cleared first so that index i always stands for lane i + 1; Swerve relies on that when it
  // looks up lane - 1.
  WayPathes.clear();
  for (const char* way : run_tags::Ways) WayPathes.push_back(GameObject::FindWithTag(way));
  speedcar = Random::Range(MinSpeed, MaxSpeed);
  rigidbody = gameObject().GetComponent<Rigidbody>();
}

void EnimyScript::Update() {
  if (IsPasueEverything) return;
  // The car's own speed is added to the player's movementSpeed: 10 and 5 give a velocity of -15
  // along y.
  rigidbody->SetVelocity({0, -(TestMovement::inst->movementSpeed + static_cast<float>(speedcar)), 0});
}

void EnimyScript::OnCollisionEnter(Collision& collision) {
  GameObject& other = collision.gameObject();
  Debug::Log("Eenemy car OnCollisionEnter " + other.name);
  if (other.CompareTag(run_tags::TrafficCar)) {
    if (auto* car = other.GetComponent<EnimyScript>()) {
      // A traffic car that has not yet entered the on-screen zone is removed instead of merged.
      if (car->isVisible) {
        MergeSpeedWith(*car, *collision.collider);
      } else {
        Destroy(other);
      }
    }
  }
  if (other.CompareTag(run_tags::Obstacles)) Destroy(other);
}

void EnimyScript::MergeSpeedWith(EnimyScript& other, Collider& otherCollider) {
  // Without this the two cars would go on colliding after the merge.
  if (auto* capsule = gameObject().GetComponent<CapsuleCollider>()) Physics::IgnoreCollision(otherCollider, *capsule);
  for (GameObject* car : {&gameObject(), &other.gameObject()}) {
    if (auto* body = car->GetComponent<Rigidbody>())
      body->constraints = body->constraints | RigidbodyConstraints::FreezeRotation;
  }
  // Both cars take the higher speed, so they move on together: 4 and 7 both become 7.
  const int faster = std::max(speedcar, other.speedcar);
  speedcar = faster;
  other.speedcar = faster;
}

void EnimyScript::OnTriggerEnter(Collider& other) {
  GameObject& item = other.gameObject();
  if ((item.CompareTag(run_tags::Obstacles) || item.CompareTag(run_tags::OilSpot)) && applyTwiiningForOnce) {
    auto* movement = item.GetComponent<OilSpotMovement>();
    if (movement && movement->isVisible) StartCoroutine(ReactToWhatIsAhead(kReactionDelay));
  }
  if (item.CompareTag(population_tags::OnScreenZone)) isVisible = true;
}

void EnimyScript::HearSensor(Collider& other) { OnTriggerEnter(other); }

void EnimyScript::CollideWithSlipperyMaterial(GameObject& /*slippery*/) {
  StartCoroutine(ReactToWhatIsAhead(kReactionDelay));
}

Routine EnimyScript::ReactToWhatIsAhead(float delay) {
  co_await WaitForSeconds(delay);
  // With all three sides blocked, later triggers start no new reaction, but this one still runs on
  // and can reach HandOverSpeed.
  if (OtherTrackes[TowardsLaneOne] && OtherTrackes[Ahead] && OtherTrackes[AwayFromLaneOne]) {
    applyTwiiningForOnce = false;
  }
  const int lane = ReactingLane();
  if (hitForOnce || lane == 0) {
    Debug::Log("**************************** else");
    co_return;
  }
  // Set before the Ahead test, so a reaction that finds nothing ahead still uses up the car's
  // single chance.
  hitForOnce = true;
  if (!OtherTrackes[Ahead]) co_return;
  // Lane 1 is the rightmost: towards it is one lane number down.
  const bool towardsClear = !OtherTrackes[TowardsLaneOne] && lane > 1;
  const bool awayClear = !OtherTrackes[AwayFromLaneOne] && lane < 4;
  // The side towards lane 1 wins when both are clear: from lane 3 the car goes to 2, not 4. From
  // lane 1 only lane 2 is possible, from lane 4 only lane 3.
  if (towardsClear) {
    Swerve(lane - 1);
  } else if (awayClear) {
    Swerve(lane + 1);
  } else {
    HandOverSpeed(lane);
  }
}

// Returns the lowest flagged lane, so a car flagged in lanes 2 and 3 at once counts as in 2; 0
// means no lane is flagged.
int EnimyScript::ReactingLane() const {
  for (int lane = 1; lane <= 4; ++lane) {
    if (CarInTrackesNumber[static_cast<size_t>(lane - 1)]) return lane;
  }
  return 0;
}

void EnimyScript::Swerve(int lane) {
  applyTwiiningForOnce = false;
  DOMoveX(transform(), WayPathes.at(static_cast<size_t>(lane - 1))->transform.position().x, MoveDuration);
}

void EnimyScript::HandOverSpeed(int lane) {
  // The object ahead may be gone or be no road item: then nothing changes.
  try {
    // at() throws when nothing was recorded for that slot, and the handler below turns that into
    // no change.
    auto* item = HittedObjects.at(Ahead)->GetComponent<OilSpotMovement>();
    if (!item) return;
    item->OilSpeed = static_cast<float>(speedcar);
    if (lane >= 2) item->OilSpeed2 = static_cast<float>(speedcar);
  } catch (const std::exception&) {
  }
}

// Spreads the braking over 3 steps of 0.2 s, then sets zero: a speedcar of 20 goes 16, 12, 8 and
// reaches 0 after 0.6 s. Update picks up each value on its next frame.
Routine EnimyScript::SpeedSlowDown() {
  for (int i = 0; i < kSlowDownSteps; ++i) {
    speedcar -= kSlowDownStep;
    co_await WaitForSeconds(kSlowDownPause);
  }
  speedcar = 0;
}

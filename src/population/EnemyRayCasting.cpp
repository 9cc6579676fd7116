/*
 * Casts one ray when the object starts and destroys the object if the thing hit is tagged as
 * traffic or an obstacle. The reach and the tag test are shared with a manual variant that casts
 * along world down.
 */
#include "population/EnemyRayCasting.h"

#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "run/RunTags.h"

using namespace engine;

namespace {

constexpr float kReach = 10;
constexpr float kDegrees = 3.14159265358979f / 180;

bool Blocks(const RaycastHit& hit) {
  const GameObject& thing = hit.collider->gameObject();
  return thing.CompareTag(run_tags::TrafficCar) || thing.CompareTag(run_tags::Obstacles);
}

}  // namespace

void EnemyRayCasting::Start() {
  // Own down: the negative of the object's up vector (0, 1) turned by its z angle.
  const float angle = transform().eulerAngles().z * kDegrees;
  // At a z angle of 0 this is (0, -1); for an object turned by 180 degrees it is (0, 1).
  const Vector3 down{std::sin(angle), -std::cos(angle), 0};
  RaycastHit hit;
  // Blocks reads hit.collider, so it may run only after a successful cast; the order of the &&
  // keeps to that.
  if (Physics::Raycast(transform().position(), down, kReach, hit, false) && Blocks(hit)) Destroy(gameObject());
}

void EnemyRayCasting::HitRayCast() {
  RaycastHit hit;
  if (!Physics::Raycast(transform().position(), {0, -1, 0}, kReach, hit, false)) return;
  Debug::Log(hit.collider->gameObject().name);
  Debug::Log("raycast" + std::to_string(hit.distance));
  if (Blocks(hit)) Destroy(gameObject());
}

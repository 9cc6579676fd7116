/*
 * Forwards pair and layer settings to the physics world and answers ray casts against solid
 * fixtures and triggers. RaycastAll first syncs the world, then collects the colliders holding the
 * start point, and only then casts, because RayCollector needs that list to leave them out. Box2D
 * reports the solid hits, while triggers are tested part by part with the same ray. The joint list
 * is sorted by distance and cut to one hit per collider, and Raycast takes its front.
 */
#include "platform/physics/Physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/FixtureBuilder.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/TriggerSet.h"

namespace engine {

namespace {
// Box2D needs a finite segment; this is far beyond any scene.
constexpr float kLongestRay = 1e6f;

// The colliders whose outline holds a point: a ray starting there does not
// see them, whichever of their parts it would leave through or meet again.
class StartCollector final : public b2QueryCallback {
 public:
  explicit StartCollector(b2Vec2 point) : point_(point) {}
  bool ReportFixture(b2Fixture* fixture) override {
    // The query finds fixtures by bounding box, so the outline itself still has to be tested.
    if (fixture->TestPoint(point_)) inside.push_back(ColliderOf(*fixture));
    return true;
  }
  std::vector<Handle> inside;

 private:
  b2Vec2 point_;
};

class RayCollector final : public b2RayCastCallback {
 public:
  RayCollector(float length, bool hitTriggers, std::vector<Handle> startsIn)
      : length_(length), hitTriggers_(hitTriggers), startsIn_(std::move(startsIn)) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    Report(ColliderOf(*fixture), point, normal, fraction);
    return 1;  // keep going: every hit is collected, then sorted
  }
  // Triggers are not in Box2D: each part is asked on its own.
  void CastAtTriggers(const TriggerSet& triggers, const b2RayCastInput& ray) {
    if (!hitTriggers_) return;  // looks through them
    for (const Trigger& trigger : triggers.all()) {
      for (const PartShape& part : trigger.parts) {
        b2RayCastOutput out;
        if (!part.shape().RayCast(&out, ray, trigger.body->GetTransform(), 0)) continue;
        Report(trigger.collider, (1.0f - out.fraction) * ray.p1 + out.fraction * ray.p2, out.normal, out.fraction);
      }
    }
  }
  std::vector<RaycastHit> hits;

 private:
  void Report(Handle owner, b2Vec2 point, b2Vec2 normal, float fraction) {
    if (std::find(startsIn_.begin(), startsIn_.end(), owner) != startsIn_.end()) return;
    auto* collider = static_cast<Collider*>(ObjectTable::Find(owner));
    // A handle whose collider is gone finds nothing, and the hit is dropped.
    if (!collider) return;
    RaycastHit hit;
    hit.collider = collider;
    hit.point = {point.x, point.y, 0};
    hit.normal = {normal.x, normal.y, 0};
    // The fraction runs over the whole ray, so 0.2 of a ray 50 long is a distance of 10.
    hit.distance = fraction * length_;
    hits.push_back(hit);
  }
  float length_;
  bool hitTriggers_;
  std::vector<Handle> startsIn_;
};

// The triggers whose outline holds the point.
void TriggersHolding(const TriggerSet& triggers, b2Vec2 point, std::vector<Handle>& inside) {
  for (const Trigger& trigger : triggers.all()) {
    for (const PartShape& part : trigger.parts) {
      // A trigger with overlapping parts can be added twice, which changes nothing as the list is
      // only searched.
      if (part.shape().TestPoint(trigger.body->GetTransform(), point)) inside.push_back(trigger.collider);
    }
  }
}
}  // namespace

// This and rigidbody() answer null for a hit without a collider.
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }
RigidbodyBase* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) { PhysicsWorld::Get().SetIgnored(a, b, ignore); }

bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
  return PhysicsWorld::Get().IsIgnored(a.handle(), b.handle());
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) { PhysicsWorld::Get().SetLayersIgnored(a, b, ignore); }

bool Physics::GetIgnoreLayerCollision(int a, int b) { return !PhysicsWorld::Get().LayersMeet(a, b); }

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit, bool hitTriggers) {
  std::vector<RaycastHit> hits = RaycastAll(origin, direction, maxDistance, hitTriggers);
  if (hits.empty()) return false;
  hit = hits.front();
  return true;
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, bool hitTriggers) {
  const float planar = std::hypot(direction.x, direction.y);
  // An infinite maxDistance, the default here, becomes kLongestRay, which keeps the end point
  // finite.
  const float length = std::min(maxDistance, kLongestRay);
  // Written as !(x > 0) so that NaN fails as well as zero and negative values. A direction
  // straight along z has planar 0 and would divide by zero below.
  if (!(planar > 0) || !std::isfinite(planar) || !(length > 0) || !std::isfinite(origin.x) ||
      !std::isfinite(origin.y)) {
    return {};
  }
  PhysicsWorld& world = PhysicsWorld::Get();
  world.Sync();
  const b2Vec2 from(origin.x, origin.y);
  // Dividing by planar makes the size of the direction irrelevant: direction (3, 4) with length 10
  // ends at the start plus (6, 8).
  const b2Vec2 to = from + length * b2Vec2(direction.x / planar, direction.y / planar);
  StartCollector start(from);
  b2AABB around;
  around.lowerBound = from;
  around.upperBound = from;
  world.simulation().QueryAABB(&start, around);
  TriggersHolding(world.triggers(), from, start.inside);
  RayCollector collector(length, hitTriggers, std::move(start.inside));
  world.simulation().RayCast(&collector, from, to);
  b2RayCastInput ray;
  ray.p1 = from;
  ray.p2 = to;
  ray.maxFraction = 1;
  collector.CastAtTriggers(world.triggers(), ray);

  std::vector<RaycastHit>& hits = collector.hits;
  // Hits at equal distance keep the order they were collected in, solid ones before triggers.
  std::stable_sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
  // A capsule is several fixtures but one collider: keep its nearest.
  std::vector<RaycastHit> unique;
  for (const RaycastHit& h : hits) {
    const bool seen = std::any_of(unique.begin(), unique.end(), [&](auto& u) { return u.collider == h.collider; });
    if (!seen) unique.push_back(h);
  }
  // The cast is flat and Report leaves z at 0, so the points take the depth of the origin.
  for (RaycastHit& h : unique) h.point.z = origin.z;
  return unique;
}

}  // namespace engine

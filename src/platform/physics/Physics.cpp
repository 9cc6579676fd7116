/*
 * Answers ray casts against the Box2D world and passes pair and layer settings on to PhysicsWorld.
 * A cast first syncs the world with the scene, then finds the colliders that hold the starting
 * point, then collects fixture hits along the segment. The hits are sorted by distance and reduced
 * to one per collider. Raycast is the first element of that list.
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
    // The query only compares padded boxes, so the point is tested against the real shape. A
    // collider may be added once per part, which does no harm to a lookup.
    if (fixture->TestPoint(point_)) inside.push_back(ColliderOf(*fixture));
    return true;
  }
  std::vector<Handle> inside;

 private:
  b2Vec2 point_;
};

// Gathers the hits of one cast. To Box2D, a return of -1 means the fixture is treated as absent,
// and 1 means the ray goes on at full length.
class RayCollector final : public b2RayCastCallback {
 public:
  RayCollector(float length, bool hitTriggers, std::vector<Handle> startsIn)
      : length_(length), hitTriggers_(hitTriggers), startsIn_(std::move(startsIn)) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    if (fixture->IsSensor() && !hitTriggers_) return -1;  // look through it
    const Handle owner = ColliderOf(*fixture);
    if (std::find(startsIn_.begin(), startsIn_.end(), owner) != startsIn_.end()) return -1;
    auto* collider = static_cast<Collider*>(ObjectTable::Find(owner));
    if (!collider) return -1;
    RaycastHit hit;
    hit.collider = collider;
    hit.point = {point.x, point.y, 0};
    hit.normal = {normal.x, normal.y, 0};
    // The fraction runs over the whole segment: 0.25 of a ray 10 long is a distance of 2.5.
    hit.distance = fraction * length_;
    hits.push_back(hit);
    return 1;  // keep going: every hit is collected, then sorted
  }
  std::vector<RaycastHit> hits;

 private:
  float length_;
  bool hitTriggers_;
  std::vector<Handle> startsIn_;
};
}  // namespace

Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }
RigidbodyBase* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) { PhysicsWorld::Get().SetIgnored(a, b, ignore); }

bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
  return PhysicsWorld::Get().IsIgnored(a.handle(), b.handle());
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) { PhysicsWorld::Get().SetLayersIgnored(a, b, ignore); }

// The tracker stores which layers meet, so the answer is inverted.
bool Physics::GetIgnoreLayerCollision(int a, int b) { return !PhysicsWorld::Get().LayersMeet(a, b); }

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit, bool hitTriggers) {
  std::vector<RaycastHit> hits = RaycastAll(origin, direction, maxDistance, hitTriggers);
  if (hits.empty()) return false;
  hit = hits.front();
  return true;
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, bool hitTriggers) {
  const float planar = std::hypot(direction.x, direction.y);
  // An infinite maxDistance becomes kLongestRay here, since Box2D needs a finite end point.
  const float length = std::min(maxDistance, kLongestRay);
  // The negated comparisons also reject NaN, which a plain "<= 0" would let through. A direction
  // along z alone has no planar length and hits nothing.
  if (!(planar > 0) || !std::isfinite(planar) || !(length > 0) || !std::isfinite(origin.x) ||
      !std::isfinite(origin.y)) {
    return {};
  }
  PhysicsWorld& world = PhysicsWorld::Get();
  world.Sync();
  const b2Vec2 from(origin.x, origin.y);
  // Only the heading counts: direction (3, 4) is divided by 5 to give (0.6, 0.8), so its size does
  // not stretch the ray.
  const b2Vec2 to = from + length * b2Vec2(direction.x / planar, direction.y / planar);
  StartCollector start(from);
  b2AABB around;
  // A box of no size finds every fixture whose broad-phase box covers the starting point.
  around.lowerBound = from;
  around.upperBound = from;
  world.simulation().QueryAABB(&start, around);
  RayCollector collector(length, hitTriggers, std::move(start.inside));
  world.simulation().RayCast(&collector, from, to);

  std::vector<RaycastHit>& hits = collector.hits;
  // Box2D reports hits in no set order. Sorting must come before the reduction below, which keeps
  // the first hit it sees of each collider.
  std::stable_sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
  // A capsule is several fixtures but one collider: keep its nearest.
  std::vector<RaycastHit> unique;
  for (const RaycastHit& h : hits) {
    const bool seen = std::any_of(unique.begin(), unique.end(), [&](auto& u) { return u.collider == h.collider; });
    if (!seen) unique.push_back(h);
  }
  // The cast is flat, so its points take the depth of the origin.
  for (RaycastHit& h : unique) h.point.z = origin.z;
  return unique;
}

}  // namespace engine

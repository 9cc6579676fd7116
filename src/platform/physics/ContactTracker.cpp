#include "platform/physics/ContactTracker.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/physics/FixtureBuilder.h"

namespace engine {

namespace {
Vector2 ToVector(b2Vec2 v) { return {v.x, v.y}; }

class OverlapQuery final : public b2QueryCallback {
 public:
  explicit OverlapQuery(b2Fixture& probe) : probe_(probe) {}
  bool ReportFixture(b2Fixture* other) override {
    b2Body* body = other->GetBody();
    if (body != probe_.GetBody() && body->GetType() != b2_dynamicBody &&
        (probe_.IsSensor() || other->IsSensor()) &&
        b2TestOverlap(probe_.GetShape(), 0, other->GetShape(), 0, probe_.GetBody()->GetTransform(),
                      body->GetTransform())) {
      found.push_back(other);
    }
    return true;
  }
  std::vector<b2Fixture*> found;

 private:
  b2Fixture& probe_;
};
}  // namespace

ContactTracker::Pair ContactTracker::Key(Handle a, Handle b) {
  const uintptr_t pa = PackHandle(a), pb = PackHandle(b);
  return pa < pb ? Pair{pa, pb} : Pair{pb, pa};
}

bool ContactTracker::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  return !ignored_.count(Key(ColliderOf(*a), ColliderOf(*b)));
}

void ContactTracker::BeginContact(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  const Handle a = ColliderOf(*fa), b = ColliderOf(*fb);
  const Pair key = Key(a, b);
  auto it = std::find_if(begun_.begin(), begun_.end(), [&](const ContactEntry& e) { return Key(e.a, e.b) == key; });
  if (it == begun_.end()) {
    ContactEntry e;
    e.a = a;
    e.b = b;
    e.trigger = fa->IsSensor() || fb->IsSensor();
    e.velocityA = ToVector(fa->GetBody()->GetLinearVelocity());
    e.velocityB = ToVector(fb->GetBody()->GetLinearVelocity());
    begun_.push_back(e);
    it = begun_.end() - 1;
  }
  if (it->trigger) return;
  b2WorldManifold manifold;
  contact->GetWorldManifold(&manifold);
  // Parts of a capsule add their points to the same entry, seen from its `a`.
  const float sign = it->a == a ? 1.0f : -1.0f;
  if (it->points.empty()) it->normal = ToVector(manifold.normal) * sign;
  for (int i = 0; i < contact->GetManifold()->pointCount; ++i) {
    it->points.push_back(ToVector(manifold.points[i]));
    it->separations.push_back(manifold.separations[i]);
  }
}

void ContactTracker::SetIgnored(Handle a, Handle b, bool ignore) {
  if (ignore) {
    ignored_.insert(Key(a, b));
  } else {
    ignored_.erase(Key(a, b));
  }
}

bool ContactTracker::IsIgnored(Handle a, Handle b) const { return ignored_.count(Key(a, b)) > 0; }

void ContactTracker::PruneIgnored() {
  std::erase_if(ignored_, [](const Pair& p) {
    return !ObjectTable::Find(UnpackHandle(p.first)) || !ObjectTable::Find(UnpackHandle(p.second));
  });
}

void ContactTracker::Forget(Handle collider) {
  const uintptr_t id = PackHandle(collider);
  std::erase_if(touching_, [id](const Pair& p) { return p.first == id || p.second == id; });
}

void ContactTracker::FindKinematicTriggerOverlaps(b2World& world, std::vector<Pair>& out) const {
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
    if (body->GetType() != b2_kinematicBody) continue;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
      OverlapQuery query(*f);
      world.QueryAABB(&query, f->GetAABB(0));
      for (b2Fixture* other : query.found) {
        const Handle a = ColliderOf(*f), b = ColliderOf(*other);
        if (!IsIgnored(a, b)) out.push_back(Key(a, b));
      }
    }
  }
}

std::vector<ContactEntry> ContactTracker::EndStep(b2World& world) {
  std::set<Pair> now;
  for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
    if (!c->IsTouching() || !c->IsEnabled()) continue;
    now.insert(Key(ColliderOf(*c->GetFixtureA()), ColliderOf(*c->GetFixtureB())));
  }
  std::vector<Pair> kinematic;
  FindKinematicTriggerOverlaps(world, kinematic);
  now.insert(kinematic.begin(), kinematic.end());

  std::vector<ContactEntry> entries;
  std::set<Pair> reported;
  for (ContactEntry& e : begun_) {
    const Pair key = Key(e.a, e.b);
    if (!touching_.count(key) && reported.insert(key).second) entries.push_back(std::move(e));
  }
  for (const Pair& key : kinematic) {
    if (touching_.count(key) || !reported.insert(key).second) continue;
    ContactEntry e;
    e.a = UnpackHandle(key.first);
    e.b = UnpackHandle(key.second);
    e.trigger = true;
    entries.push_back(e);
  }
  begun_.clear();
  touching_ = std::move(now);
  return entries;
}

void ContactTracker::Clear() {
  ignored_.clear();
  touching_.clear();
  begun_.clear();
}

}  // namespace engine


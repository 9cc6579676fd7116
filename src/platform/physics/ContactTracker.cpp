/*
 * Boils Box2D's fixture contacts down to pairs of colliders and reports the pairs that are new
 * since the previous step. BeginContact gathers points and velocities into begun_ while the world
 * steps; EndStep then lists the pairs touching now, reports those absent from touching_, and keeps
 * the new list for the next comparison. Kinematic bodies get a separate overlap search under the
 * same layer and ignore rules. BeginStep, the world's step and EndStep must run in that order.
 */
#include "platform/physics/ContactTracker.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <bit>

#include "platform/core/Object.h"
#include "platform/physics/FixtureBuilder.h"

namespace engine {

namespace {
Vector2 ToVector(b2Vec2 v) { return {v.x, v.y}; }

// Box2D calls ReportFixture for fixtures whose broad-phase boxes meet the probe's; those boxes are
// padded, so b2TestOverlap decides exactly. Dynamic bodies are left out because ordinary contacts
// cover them. The constructor empties the caller's list, so results must be read before the next
// query reuses it.
class OverlapQuery final : public b2QueryCallback {
 public:
  OverlapQuery(const ContactTracker& rules, b2Fixture& probe, std::vector<b2Fixture*>& found)
      : found(found), rules_(rules), probe_(probe) {
    found.clear();
  }
  bool ReportFixture(b2Fixture* other) override {
    b2Body* body = other->GetBody();
    if (body != probe_.GetBody() && body->GetType() != b2_dynamicBody &&
        (probe_.IsSensor() || other->IsSensor()) && rules_.FixturesMeet(probe_, *other) &&
        b2TestOverlap(probe_.GetShape(), 0, other->GetShape(), 0, probe_.GetBody()->GetTransform(),
                      body->GetTransform())) {
      found.push_back(other);
    }
    return true;
  }
  std::vector<b2Fixture*>& found;

 private:
  const ContactTracker& rules_;
  b2Fixture& probe_;
};
}  // namespace

// Orders the two packed handles, so Key(a, b) equals Key(b, a) and a pair is stored once whichever
// way round it is met.
ContactTracker::Pair ContactTracker::Key(Handle a, Handle b) {
  const uintptr_t pa = PackHandle(a), pb = PackHandle(b);
  return pa < pb ? Pair{pa, pb} : Pair{pb, pa};
}

bool ContactTracker::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  return FixturesMeet(*a, *b) && !ignored_.count(Key(ColliderOf(*a), ColliderOf(*b)));
}

void ContactTracker::SetLayersMeet(int a, int b, bool meet) {
  const size_t la = LayerIndex(a), lb = LayerIndex(b);
  if (meet) {
    // Both rows change so that the table stays symmetric: parting layers 2 and 5 clears bit 5 in
    // row 2 and bit 2 in row 5.
    meets_[la] |= LayerBit(static_cast<int>(lb));
    meets_[lb] |= LayerBit(static_cast<int>(la));
  } else {
    meets_[la] &= static_cast<uint16_t>(~LayerBit(static_cast<int>(lb)));
    meets_[lb] &= static_cast<uint16_t>(~LayerBit(static_cast<int>(la)));
  }
}

bool ContactTracker::LayersMeet(int a, int b) const { return (meets_[LayerIndex(a)] & LayerBit(b)) != 0; }

bool ContactTracker::FixturesMeet(const b2Fixture& a, const b2Fixture& b) const {
  const uint16_t bitA = a.GetFilterData().categoryBits, bitB = b.GetFilterData().categoryBits;
  // The position of the category bit is the layer's row: bit 0x0008 has three trailing zeros, so
  // row 3. A category of 0 counts 16 zeros, which the remainder turns into row 0 instead of a read
  // past the end.
  return (meets_[static_cast<size_t>(std::countr_zero(bitA)) % meets_.size()] & bitB) != 0;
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
  // Box2D's normal points from its fixture A to B, but another part's contact may name the
  // colliders the other way round, hence the sign. The first part to add points settles the
  // normal.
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
  // Erasing keeps the remaining pairs in order, which the binary search in WasTouching needs.
  std::erase_if(touching_, [id](const Pair& p) { return p.first == id || p.second == id; });
}

bool ContactTracker::WasTouching(const Pair& key) const {
  return std::binary_search(touching_.begin(), touching_.end(), key);
}

void ContactTracker::FindKinematicTriggerOverlaps(b2World& world, std::vector<Pair>& out) {
  out.clear();
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
    if (body->GetType() != b2_kinematicBody) continue;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
      OverlapQuery query(*this, *f, found_);
      world.QueryAABB(&query, f->GetAABB(0));
      for (b2Fixture* other : found_) {
        const Handle a = ColliderOf(*f), b = ColliderOf(*other);
        // Two kinematic bodies find each other from both sides, so a pair can appear here twice;
        // EndStep removes the repeats.
        if (!IsIgnored(a, b)) out.push_back(Key(a, b));
      }
    }
  }
}

const std::vector<ContactEntry>& ContactTracker::EndStep(b2World& world) {
  now_.clear();
  for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
    if (!c->IsTouching() || !c->IsEnabled()) continue;
    now_.push_back(Key(ColliderOf(*c->GetFixtureA()), ColliderOf(*c->GetFixtureB())));
  }
  FindKinematicTriggerOverlaps(world, kinematic_);
  now_.insert(now_.end(), kinematic_.begin(), kinematic_.end());
  std::sort(now_.begin(), now_.end());
  now_.erase(std::unique(now_.begin(), now_.end()), now_.end());

  // Each pair once, in the order it began; the few entries of a step are
  // checked against each other directly.
  entries_.clear();
  reported_.clear();
  auto firstReport = [&](const Pair& key) {
    // touching_ still holds the previous step's pairs here, so it must not be swapped until all
    // entries are chosen.
    if (WasTouching(key) || std::find(reported_.begin(), reported_.end(), key) != reported_.end()) return false;
    reported_.push_back(key);
    return true;
  };
  for (ContactEntry& e : begun_) {
    if (firstReport(Key(e.a, e.b))) entries_.push_back(std::move(e));
  }
  for (const Pair& key : kinematic_) {
    if (!firstReport(key)) continue;
    // The overlap search yields no contact data: points stay empty, and normal and velocities keep
    // their initial values.
    ContactEntry e;
    e.a = UnpackHandle(key.first);
    e.b = UnpackHandle(key.second);
    e.trigger = true;
    entries_.push_back(e);
  }
  begun_.clear();
  touching_.swap(now_);
  return entries_;
}

// The remaining buffers need no reset, since each is emptied before it is filled again.
void ContactTracker::Clear() {
  ignored_.clear();
  meets_ = AllMeet();
  touching_.clear();
  begun_.clear();
}

}  // namespace engine


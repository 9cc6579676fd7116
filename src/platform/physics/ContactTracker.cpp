/*
 * Records which collider pairs touch in each step and reports those that did not touch in the step
 * before. BeginStep empties the buffers and takes the first trigger overlaps, BeginContact gathers
 * solid contact data while Box2D simulates, and EndStep adds the second trigger overlaps and
 * compares everything with touching_. The three have to run in that order for each step. The same
 * object answers Box2D's filter question from the ignored pairs and the layer table.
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

}  // namespace

// The smaller packed handle goes first, so (a, b) and (b, a) give the same pair.
ContactTracker::Pair ContactTracker::Key(Handle a, Handle b) {
  const uintptr_t pa = PackHandle(a), pb = PackHandle(b);
  return pa < pb ? Pair{pa, pb} : Pair{pb, pa};
}

bool ContactTracker::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  return FixturesMeet(*a, *b) && !ignored_.count(Key(ColliderOf(*a), ColliderOf(*b)));
}

// Both rows are written because FixturesMeet reads the row of one fixture only. For in-range
// layers 2 and 5, row 2 gains or loses bit 5 (0x20) and row 5 gains or loses bit 2 (0x04).
void ContactTracker::SetLayersMeet(int a, int b, bool meet) {
  const size_t la = LayerIndex(a), lb = LayerIndex(b);
  if (meet) {
    meets_[la] |= LayerBit(static_cast<int>(lb));
    meets_[lb] |= LayerBit(static_cast<int>(la));
  } else {
    meets_[la] &= static_cast<uint16_t>(~LayerBit(static_cast<int>(lb)));
    meets_[lb] &= static_cast<uint16_t>(~LayerBit(static_cast<int>(la)));
  }
}

bool ContactTracker::LayersMeet(int a, int b) const { return (meets_[LayerIndex(a)] & LayerBit(b)) != 0; }

// Turns a category bit back into its layer: 0x08 has three trailing zeros and reads row 3. A
// category of 0 has 16 of them, which the remainder brings to row 0 instead of past the table.
uint16_t ContactTracker::Meets(uint16_t category) const {
  return meets_[static_cast<size_t>(std::countr_zero(category)) % meets_.size()];
}

bool ContactTracker::FixturesMeet(const b2Fixture& a, const b2Fixture& b) const {
  return (Meets(a.GetFilterData().categoryBits) & b.GetFilterData().categoryBits) != 0;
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
    e.velocityA = ToVector(fa->GetBody()->GetLinearVelocity());
    e.velocityB = ToVector(fb->GetBody()->GetLinearVelocity());
    begun_.push_back(e);
    it = begun_.end() - 1;
  }
  b2WorldManifold manifold;
  contact->GetWorldManifold(&manifold);
  // Parts of a capsule add their points to the same entry, seen from its `a`.
  const float sign = it->a == a ? 1.0f : -1.0f;
  // Box2D's normal points from fixture A to fixture B, so it is flipped when this contact names
  // the pair the other way round from the entry. Once the entry has points, its normal stays as it
  // is.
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
  // Erasing keeps the remaining pairs in order, which the binary search in WasTouching relies on.
  std::erase_if(touching_, [id](const Pair& p) { return p.first == id || p.second == id; });
}

bool ContactTracker::WasTouching(const Pair& key) const {
  return std::binary_search(touching_.begin(), touching_.end(), key);
}

void ContactTracker::BeginStep(b2World& world) {
  begun_.clear();
  beforeSimulation_.clear();
  triggers_.FindOverlaps(world, *this, TriggerSet::Moment::BeforeSimulation, beforeSimulation_);
}

const std::vector<ContactEntry>& ContactTracker::EndStep(b2World& world) {
  now_.clear();
  for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
    // Box2D's list also holds contacts whose bounding boxes overlap while the shapes are apart.
    if (!c->IsTouching() || !c->IsEnabled()) continue;
    now_.push_back(Key(ColliderOf(*c->GetFixtureA()), ColliderOf(*c->GetFixtureB())));
  }
  afterSimulation_.clear();
  triggers_.FindOverlaps(world, *this, TriggerSet::Moment::AfterSimulation, afterSimulation_);
  now_.insert(now_.end(), beforeSimulation_.begin(), beforeSimulation_.end());
  now_.insert(now_.end(), afterSimulation_.begin(), afterSimulation_.end());
  std::sort(now_.begin(), now_.end());
  now_.erase(std::unique(now_.begin(), now_.end()), now_.end());

  // Each pair once; the few entries of a step are checked against each
  // other directly.
  entries_.clear();
  reported_.clear();
  // touching_ still holds the previous step's pairs here, and reported_ catches a trigger pair
  // found at both moments.
  auto firstReport = [&](const Pair& key) {
    if (WasTouching(key) || std::find(reported_.begin(), reported_.end(), key) != reported_.end()) return false;
    reported_.push_back(key);
    return true;
  };
  for (ContactEntry& e : begun_) {
    if (firstReport(Key(e.a, e.b))) entries_.push_back(std::move(e));
  }
  for (const std::vector<Pair>* moment : {&beforeSimulation_, &afterSimulation_}) {
    for (const Pair& key : *moment) {
      if (!firstReport(key)) continue;
      ContactEntry e;
      e.a = UnpackHandle(key.first);
      e.b = UnpackHandle(key.second);
      e.trigger = true;
      entries_.push_back(e);
    }
  }
  // Seen from the collider with the smaller handle first, in the order of
  // the handles: the order Box2D found them in is its own affair.
  for (ContactEntry& e : entries_) {
    if (PackHandle(e.a) < PackHandle(e.b)) continue;
    std::swap(e.a, e.b);
    std::swap(e.velocityA, e.velocityB);
    e.normal = e.normal * -1.0f;
  }
  std::sort(entries_.begin(), entries_.end(),
            [](const ContactEntry& x, const ContactEntry& y) { return Key(x.a, x.b) < Key(y.a, y.b); });
  begun_.clear();
  // This step's pairs may replace the old ones only now, since firstReport compares against the
  // old ones. now_ takes over the old buffer for reuse.
  touching_.swap(now_);
  return entries_;
}

void ContactTracker::Clear() {
  ignored_.clear();
  meets_ = AllMeet();
  touching_.clear();
  begun_.clear();
  triggers_.Clear();
}

}  // namespace engine


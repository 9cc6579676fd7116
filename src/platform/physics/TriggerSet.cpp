/*
 * Keeps trigger colliders outside Box2D and finds what they overlap. FindOverlaps turns the stored
 * triggers and the world's fixtures into boxes sorted by lower y, sweeps the lists against each
 * other and appends the touching pairs. The search before the simulation must come first: it
 * records the moving kinematic bodies in movers_, and the search after it tests their pairs with
 * static and kinematic bodies at the places they reached. Bodies are held by pointer, so a trigger
 * must be removed before its body is destroyed.
 */
#include "platform/physics/TriggerSet.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {

namespace {
// Box2D rejects shapes without area; a collider scaled to nothing keeps a
// speck of a shape so that it still exists in the world.
constexpr float kMinExtent = 0.001f;
// b2TestOverlap counts parts a hair apart as touching; boxes are widened by
// more than that hair so that no such pair is missed.
constexpr float kMargin = 0.001f;

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// A box whose sides run along its body's axes.
bool UprightBox(const b2Shape& shape) {
  if (shape.GetType() != b2Shape::e_polygon) return false;
  const auto& polygon = static_cast<const b2PolygonShape&>(shape);
  if (polygon.m_count != 4) return false;
  for (int i = 0; i < 4; ++i) {
    // Four normals along the axes mean a rectangle. The test is exact, so a box off by rounding
    // merely takes the slower overlap test.
    if (polygon.m_normals[i].x != 0 && polygon.m_normals[i].y != 0) return false;
  }
  return true;
}

// Comparing x is enough, as Gather marks an empty box with a lower x of 1 and an upper x of 0.
bool IsEmpty(const b2AABB& box) { return box.lowerBound.x > box.upperBound.x; }

bool Within(const b2AABB& box, const b2AABB& inside) {
  return inside.lowerBound.x <= box.lowerBound.x && box.upperBound.x <= inside.upperBound.x &&
         inside.lowerBound.y <= box.lowerBound.y && box.upperBound.y <= inside.upperBound.y;
}

bool StrictlyOverlap(const b2AABB& a, const b2AABB& b) {
  return a.lowerBound.x < b.upperBound.x && b.lowerBound.x < a.upperBound.x && a.lowerBound.y < b.upperBound.y &&
         b.lowerBound.y < a.upperBound.y;
}

bool StrictlyInside(b2Vec2 point, const b2AABB& box) {
  return box.lowerBound.x < point.x && point.x < box.upperBound.x && box.lowerBound.y < point.y &&
         point.y < box.upperBound.y;
}
}  // namespace

bool MakePartShape(const PlacedPart& placed, PartShape& out) {
  const ShapePart& part = placed.part;
  // Fails before out is touched. Add then leaves the part out, while the trigger itself stays
  // listed.
  if (!Finite(part.center) || !Finite(part.halfSize) || !std::isfinite(part.radius) || !std::isfinite(placed.angle)) {
    return false;
  }
  out.isBox = part.form == ShapePart::Form::Box;
  if (out.isBox) {
    out.box.SetAsBox(std::max(part.halfSize.x, kMinExtent), std::max(part.halfSize.y, kMinExtent),
                     b2Vec2(part.center.x, part.center.y), placed.angle);
  } else {
    out.circle.m_p.Set(part.center.x, part.center.y);
    out.circle.m_radius = std::max(part.radius, kMinExtent);
  }
  return true;
}

void TriggerSet::Add(Handle collider, b2Body& body, const PlacedShape& placed, int layer) {
  Remove(collider);
  Trigger trigger;
  trigger.collider = collider;
  trigger.body = &body;
  trigger.category = LayerBit(layer);
  for (const PlacedPart& p : placed) {
    PartShape shape;
    if (MakePartShape(p, shape)) trigger.parts.push_back(shape);
  }
  places_[collider] = triggers_.size();
  triggers_.push_back(trigger);
}

void TriggerSet::Remove(Handle collider) {
  auto it = places_.find(collider);
  if (it == places_.end()) return;
  const size_t place = it->second;
  places_.erase(it);
  // The last trigger fills the gap, so places_ must follow it: removing A from A, B, C puts C at
  // place 0 and records that.
  if (place + 1 != triggers_.size()) {
    triggers_[place] = triggers_.back();
    places_[triggers_[place].collider] = place;
  }
  triggers_.pop_back();
}

// The pointer lasts only until the next Add, Remove or Clear, which can move or drop entries.
const Trigger* TriggerSet::Find(Handle collider) const {
  auto it = places_.find(collider);
  return it == places_.end() ? nullptr : &triggers_[it->second];
}

void TriggerSet::Clear() {
  triggers_.clear();
  places_.clear();
  triggerProxies_.proxies.clear();
  solidProxies_.proxies.clear();
  movers_.clear();
}

void TriggerSet::Gather(b2World& world, const Rules& rules, Moment moment) {
  triggerProxies_.proxies.clear();
  solidProxies_.proxies.clear();
  // Pairs with a dynamic body are searched for only before the simulation. The later search leaves
  // such bodies out and keeps the earlier movers_ instead of reading velocities again.
  const bool withDynamic = moment == Moment::BeforeSimulation;
  if (withDynamic) {
    movers_.clear();
    for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
      const b2Vec2 v = body->GetLinearVelocity();
      if (body->GetType() == b2_kinematicBody && (v.x != 0 || v.y != 0 || body->GetAngularVelocity() != 0)) {
        movers_.push_back(body);
      }
    }
    std::sort(movers_.begin(), movers_.end());
  }
  auto add = [&](Sorted& into, const b2Shape& shape, const b2Body& body, uintptr_t collider, uint16_t category) {
    Proxy p;
    const b2Transform& at = body.GetTransform();
    shape.ComputeAABB(&p.box, at, 0);
    p.inside = p.box;
    const b2Vec2 skin(shape.m_radius, shape.m_radius);
    p.circle = shape.GetType() == b2Shape::e_circle;
    p.center = p.circle ? b2Mul(at, static_cast<const b2CircleShape&>(shape).m_p) : at.p;
    // Takes Box2D's skin off again. A box from -1 to 1 with the default skin of 0.01 has bounds of
    // 1.01, an inside of 1 and, with the margin below, a box of 1.011.
    if (UprightBox(shape) && at.q.s == 0 && at.q.c == 1) {
      p.inside.lowerBound += skin;
      p.inside.upperBound -= skin;
    } else {
      p.inside.lowerBound = p.inside.upperBound = b2Vec2(0, 0);
      p.inside.lowerBound.x = 1;  // empty
    }
    p.box.lowerBound -= b2Vec2(kMargin, kMargin);
    p.box.upperBound += b2Vec2(kMargin, kMargin);
    p.shape = &shape;
    p.body = &body;
    p.collider = collider;
    p.category = category;
    p.meets = rules.Meets(category);
    // True for exactly one set bit: 0100 & 0011 is 0, while 0110 & 0101 leaves 0100. Sweep then
    // visits a single layer's list.
    p.narrow = p.meets != 0 && (p.meets & (p.meets - 1)) == 0;
    p.dynamic = body.GetType() == b2_dynamicBody;
    p.kinematic = body.GetType() == b2_kinematicBody;
    p.moving = p.kinematic && std::binary_search(movers_.begin(), movers_.end(), &body);
    into.proxies.push_back(p);
  };
  for (const Trigger& t : triggers_) {
    if (!withDynamic && t.body->GetType() == b2_dynamicBody) continue;
    for (const PartShape& part : t.parts) {
      add(triggerProxies_, part.shape(), *t.body, PackHandle(t.collider), t.category);
    }
  }
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
    if (!withDynamic && body->GetType() == b2_dynamicBody) continue;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
      add(solidProxies_, *f->GetShape(), *body, f->GetUserData().pointer, f->GetFilterData().categoryBits);
    }
  }
  triggerProxies_.Sort();
  solidProxies_.Sort();
}

void TriggerSet::Sorted::Sort() {
  std::sort(proxies.begin(), proxies.end(),
            [](const Proxy& a, const Proxy& b) { return a.box.lowerBound.y < b.box.lowerBound.y; });
  for (auto& places : byLayer) places.clear();
  // Filled in sorted order, so each layer's places ascend, as lower_bound in Sweep needs.
  for (size_t i = 0; i < proxies.size(); ++i) {
    byLayer[static_cast<size_t>(std::countr_zero(proxies[i].category)) % byLayer.size()].push_back(
        static_cast<uint32_t>(i));
  }
}

void TriggerSet::Sweep(const Proxy& a, const Sorted& from, size_t start, const Rules& rules, Moment moment,
                       std::vector<Pair>& out) const {
  // Entries from start on begin no lower than a, and the walk ends at the first that begins above
  // a's top. The y ranges therefore overlap, and Compare checks only x.
  const std::vector<Proxy>& list = from.proxies;
  if (a.narrow) {
    const auto& places = from.byLayer[static_cast<size_t>(std::countr_zero(a.meets)) % from.byLayer.size()];
    for (auto it = std::lower_bound(places.begin(), places.end(), start);
         it != places.end() && list[*it].box.lowerBound.y <= a.box.upperBound.y; ++it) {
      Compare(a, list[*it], rules, moment, out);
    }
    return;
  }
  for (size_t j = start; j < list.size() && list[j].box.lowerBound.y <= a.box.upperBound.y; ++j) {
    Compare(a, list[j], rules, moment, out);
  }
}

// Overlapping insides of upright boxes, a circle's centre inside one, or
// anything within one: b2TestOverlap would say they touch.
bool TriggerSet::SurelyTouch(const Proxy& a, const Proxy& b) {
  for (const auto& [box, other] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
    // Circles and turned boxes have no inside, so only the other shape's inside can settle the
    // pair.
    if (IsEmpty(box->inside)) continue;
    if ((!IsEmpty(other->inside) && StrictlyOverlap(box->inside, other->inside)) ||
        (other->circle && StrictlyInside(other->center, box->inside)) || Within(other->box, box->inside)) {
      return true;
    }
  }
  return false;
}

void TriggerSet::Compare(const Proxy& a, const Proxy& b, const Rules& rules, Moment moment,
                         std::vector<Pair>& out) const {
  if (b.box.lowerBound.x > a.box.upperBound.x || a.box.lowerBound.x > b.box.upperBound.x) return;
  if (a.body == b.body || (a.meets & b.category) == 0) return;
  // Before the simulation come pairs with a dynamic body and kinematic pairs in which neither body
  // moves; afterwards, pairs with a moving kinematic body. Two static bodies are never paired.
  const bool bodiesPair = moment == Moment::BeforeSimulation
                              ? a.dynamic || b.dynamic || ((a.kinematic || b.kinematic) && !a.moving && !b.moving)
                              : a.moving || b.moving;
  if (!bodiesPair) return;
  // The smaller id comes first, so a pair has one key from whichever side it is met: 7 and 3 give
  // {3, 7}.
  const Pair key = a.collider < b.collider ? Pair{a.collider, b.collider} : Pair{b.collider, a.collider};
  if (rules.Ignored(key)) return;
  if (SurelyTouch(a, b) ||
      b2TestOverlap(a.shape, 0, b.shape, 0, a.body->GetTransform(), b.body->GetTransform())) {
    // Reached for each touching pair of parts, so colliders with several parts can add the same
    // key more than once.
    out.push_back(key);
  }
}

void TriggerSet::FindOverlaps(b2World& world, const Rules& rules, Moment moment, std::vector<Pair>& out) {
  // Without movers the later search could accept no pair, so the lists are not built.
  if (moment == Moment::AfterSimulation && movers_.empty()) return;
  Gather(world, rules, moment);
  const std::vector<Proxy>& triggers = triggerProxies_.proxies;
  const std::vector<Proxy>& solids = solidProxies_.proxies;
  // Each pair is met from the part whose box starts lower: triggers among
  // themselves, then triggers against fixtures from either side.
  for (size_t i = 0; i < triggers.size(); ++i) Sweep(triggers[i], triggerProxies_, i + 1, rules, moment, out);
  size_t firstSolid = 0;
  for (const Proxy& t : triggers) {
    while (firstSolid < solids.size() && solids[firstSolid].box.lowerBound.y < t.box.lowerBound.y) ++firstSolid;
    Sweep(t, solidProxies_, firstSolid, rules, moment, out);
  }
  size_t firstTrigger = 0;
  for (const Proxy& s : solids) {
    // Equal lower edges are passed over here because the loop above already met them: a trigger
    // and a solid both starting at y 2 are compared once, from the trigger.
    while (firstTrigger < triggers.size() && triggers[firstTrigger].box.lowerBound.y <= s.box.lowerBound.y) {
      ++firstTrigger;
    }
    Sweep(s, triggerProxies_, firstTrigger, rules, moment, out);
  }
}

}  // namespace engine

#include "platform/physics/TriggerSet.h"

#include <box2d/box2d.h>

#include <algorithm>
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
}  // namespace

bool MakePartShape(const PlacedPart& placed, PartShape& out) {
  const ShapePart& part = placed.part;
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
  if (place + 1 != triggers_.size()) {
    triggers_[place] = triggers_.back();
    places_[triggers_[place].collider] = place;
  }
  triggers_.pop_back();
}

const Trigger* TriggerSet::Find(Handle collider) const {
  auto it = places_.find(collider);
  return it == places_.end() ? nullptr : &triggers_[it->second];
}

void TriggerSet::Clear() {
  triggers_.clear();
  places_.clear();
  triggerProxies_.clear();
  solidProxies_.clear();
}

void TriggerSet::Gather(b2World& world, const Rules& rules, Moment moment) {
  triggerProxies_.clear();
  solidProxies_.clear();
  auto add = [&](std::vector<Proxy>& into, const b2Shape& shape, const b2Body& body, uintptr_t collider,
                 uint16_t category, bool trigger) {
    Proxy p;
    shape.ComputeAABB(&p.box, body.GetTransform(), 0);
    p.box.lowerBound -= b2Vec2(kMargin, kMargin);
    p.box.upperBound += b2Vec2(kMargin, kMargin);
    p.shape = &shape;
    p.body = &body;
    p.collider = collider;
    p.category = category;
    p.meets = rules.Meets(category);
    p.trigger = trigger;
    p.dynamic = body.GetType() == b2_dynamicBody;
    p.kinematic = body.GetType() == b2_kinematicBody;
    into.push_back(p);
  };
  const bool withDynamic = moment == Moment::BeforeSimulation;
  for (const Trigger& t : triggers_) {
    if (!withDynamic && t.body->GetType() == b2_dynamicBody) continue;
    for (const PartShape& part : t.parts) {
      add(triggerProxies_, part.shape(), *t.body, PackHandle(t.collider), t.category, true);
    }
  }
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
    if (!withDynamic && body->GetType() == b2_dynamicBody) continue;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
      add(solidProxies_, *f->GetShape(), *body, f->GetUserData().pointer, f->GetFilterData().categoryBits, false);
    }
  }
  auto bottomFirst = [](const Proxy& a, const Proxy& b) { return a.box.lowerBound.y < b.box.lowerBound.y; };
  std::sort(triggerProxies_.begin(), triggerProxies_.end(), bottomFirst);
  std::sort(solidProxies_.begin(), solidProxies_.end(), bottomFirst);
}

void TriggerSet::Sweep(const Proxy& a, const std::vector<Proxy>& from, size_t start, const Rules& rules,
                       Moment moment, std::vector<Pair>& out) const {
  for (size_t j = start; j < from.size() && from[j].box.lowerBound.y <= a.box.upperBound.y; ++j) {
    const Proxy& b = from[j];
    if (b.box.lowerBound.x > a.box.upperBound.x || a.box.lowerBound.x > b.box.upperBound.x) continue;
    if (a.body == b.body || (a.meets & b.category) == 0) continue;
    const bool bodiesPair = moment == Moment::BeforeSimulation ? a.dynamic || b.dynamic : a.kinematic || b.kinematic;
    if (!bodiesPair) continue;
    const Pair key = a.collider < b.collider ? Pair{a.collider, b.collider} : Pair{b.collider, a.collider};
    if (rules.Ignored(key)) continue;
    if (b2TestOverlap(a.shape, 0, b.shape, 0, a.body->GetTransform(), b.body->GetTransform())) out.push_back(key);
  }
}

void TriggerSet::FindOverlaps(b2World& world, const Rules& rules, Moment moment, std::vector<Pair>& out) {
  Gather(world, rules, moment);
  const std::vector<Proxy>& triggers = triggerProxies_;
  const std::vector<Proxy>& solids = solidProxies_;
  // Each pair is met from the part whose box starts lower: triggers among
  // themselves, then triggers against fixtures from either side.
  for (size_t i = 0; i < triggers.size(); ++i) Sweep(triggers[i], triggers, i + 1, rules, moment, out);
  size_t firstSolid = 0;
  for (const Proxy& t : triggers) {
    while (firstSolid < solids.size() && solids[firstSolid].box.lowerBound.y < t.box.lowerBound.y) ++firstSolid;
    Sweep(t, solids, firstSolid, rules, moment, out);
  }
  size_t firstTrigger = 0;
  for (const Proxy& s : solids) {
    while (firstTrigger < triggers.size() && triggers[firstTrigger].box.lowerBound.y <= s.box.lowerBound.y) {
      ++firstTrigger;
    }
    Sweep(s, triggers, firstTrigger, rules, moment, out);
  }
}

}  // namespace engine

#include "platform/physics/ContactDelivery.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace engine {

namespace {
Collider* LiveCollider(Handle h) {
  auto* c = static_cast<Collider*>(ObjectTable::Find(h));
  return c && c->isActiveAndEnabled() && !World::Get().IsDestroyPending(*c) ? c : nullptr;
}

// Every live component of the object, looked up again before each call as
// an earlier one may have removed or disabled it.
template <class Fn>
void ForLiveComponents(const GameObject& go, const char* moment, Fn&& fn) {
  std::vector<Handle> handles;
  for (auto& c : go.components()) handles.push_back(c->handle());
  for (Handle h : handles) {
    auto* c = static_cast<Component*>(ObjectTable::Find(h));
    if (c && c->isActiveAndEnabled()) GuardedCall(*c, moment, [&] { fn(*c); });
  }
}

Collision CollisionSeenBy(const ContactEntry& e, bool byA, Collider& self, Collider& other) {
  Collision collision;
  collision.collider = &other;
  collision.rigidbody = other.attachedRigidbody();
  const Vector2 own = byA ? e.velocityA : e.velocityB;
  const Vector2 theirs = byA ? e.velocityB : e.velocityA;
  collision.relativeVelocity = {own.x - theirs.x, own.y - theirs.y, 0};
  const Vector2 normal = byA ? e.normal * -1.0f : e.normal;  // from the other towards self
  for (size_t i = 0; i < e.points.size(); ++i) {
    collision.contacts.push_back(
        ContactPoint{{e.points[i].x, e.points[i].y, 0}, {normal.x, normal.y, 0}, e.separations[i], &self, &other});
  }
  return collision;
}

void DeliverTo(const ContactEntry& e, bool toA) {
  auto* self = static_cast<Collider*>(ObjectTable::Find(toA ? e.a : e.b));
  auto* other = static_cast<Collider*>(ObjectTable::Find(toA ? e.b : e.a));
  if (!self || !other) return;
  if (e.trigger) {
    ForLiveComponents(self->gameObject(), "OnTriggerEnter", [&](Component& c) { c.OnTriggerEnter(*other); });
    return;
  }
  Collision collision = CollisionSeenBy(e, toA, *self, *other);
  ForLiveComponents(self->gameObject(), "OnCollisionEnter", [&](Component& c) { c.OnCollisionEnter(collision); });
}
}  // namespace

void DeliverContacts(const std::vector<ContactEntry>& entries, const ContactTracker& pairs) {
  for (const ContactEntry& e : entries) {
    // Judged once per pair, so both sides hear of it even when the first
    // side's reaction removes the other.
    if (!LiveCollider(e.a) || !LiveCollider(e.b) || pairs.IsIgnored(e.a, e.b)) continue;
    DeliverTo(e, true);
    DeliverTo(e, false);
  }
}

}  // namespace engine

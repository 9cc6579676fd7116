/*
 * Registers a collider with the physics world while it is enabled and finds the body it moves
 * with.
 */
#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

// Climbs from the collider's own object towards the root; a disabled body is passed over, so one
// further up can take its place.
RigidbodyBase* Collider::attachedRigidbody() const {
  for (const Transform* t = &transform(); t; t = t->parent()) {
    for (auto& c : t->gameObject().components()) {
      auto* body = dynamic_cast<RigidbodyBase*>(c.get());
      if (body && body->isActiveAndEnabled()) return body;
    }
  }
  return nullptr;
}

void Collider::OnEnable() { PhysicsWorld::Get().AddCollider(*this); }
void Collider::OnDisable() { PhysicsWorld::Get().RemoveCollider(*this); }

// Signs are kept, so a mirrored object also mirrors its collider's offset.
Vector2 Collider::planarScale() const {
  const Vector3 s = transform().lossyScale();
  return {s.x, s.y};
}

}  // namespace engine

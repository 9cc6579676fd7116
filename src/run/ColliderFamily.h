#pragma once
// Whether a collider belongs to the 2D family (some run parts react to 2D
// colliders only).
#include "platform/physics/Collider.h"

inline bool IsCollider2D(const engine::Collider& c) {
  return c.kind() == engine::ColliderKind::Box2D || c.kind() == engine::ColliderKind::Circle2D ||
         c.kind() == engine::ColliderKind::Capsule2D;
}

#pragma once
// What a solid contact tells each of its two objects (OnCollisionEnter).
// Pointers are valid during the callback only.
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class Collider;
class GameObject;
class RigidbodyBase;
class Transform;

struct ContactPoint {
  Vector3 point;          // world position, z 0
  Vector3 normal;         // unit, from the other collider towards this one
  float separation = 0;   // negative while the shapes overlap
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

struct Collision {
  Collider* collider = nullptr;        // the other object's collider
  RigidbodyBase* rigidbody = nullptr;  // the body that collider moves with, or null
  Vector3 relativeVelocity;            // own velocity minus the other's, as they met
  std::vector<ContactPoint> contacts;

  // The other object.
  GameObject& gameObject() const;
  Transform& transform() const;
  int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace engine

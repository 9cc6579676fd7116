#pragma once
// Queries and pair settings of the physics world.
//  - Ray casts run in the x-y plane (z of origin and direction is ignored)
//    against the scene as it is now, including colliders added or moved
//    since the last step. Triggers are hit unless hitTriggers is false. A
//    collider is hit once however many parts it has (a capsule is a box and
//    two circles), and a collider the ray starts inside is not hit at all,
//    not even by a part it reaches after leaving another.
//  - An ignored pair never touches and never reports contacts; ignoring
//    lasts until undone or until either collider is destroyed.
//  - Ignored layer pairs (Collider::layer) likewise, for every collider of
//    the two layers; they last until undone or the engine resets.
#include <limits>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class Collider;
class RigidbodyBase;
class Transform;

struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point;
  Vector3 normal;
  float distance = 0;
  Transform* transform() const;
  RigidbodyBase* rigidbody() const;
};

class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
  static bool GetIgnoreCollision(const Collider& a, const Collider& b);
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);

  // The nearest hit within maxDistance; false (hit untouched) when none.
  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit,
                      bool hitTriggers = true);
  // Every collider hit within maxDistance, nearest first, each once.
  static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                                            bool hitTriggers = true);
};

// The 2D family uses the same world.
using Physics2D = Physics;

}  // namespace engine

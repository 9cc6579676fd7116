/*
 * Drops z from each 3D collider's centre and size, then uses the same outline builders as the 2D
 * family.
 */
#include "platform/physics/Colliders3D.h"

namespace engine {

Shape BoxCollider::Outline() const { return {BoxPart({center.x, center.y}, {size.x, size.y}, planarScale())}; }

Shape SphereCollider::Outline() const { return {CirclePart({center.x, center.y}, radius, planarScale())}; }

Shape CapsuleCollider::Outline() const {
  const Vector2 c{center.x, center.y};
  // Any direction other than X or Y lands here, and `height` is then ignored.
  if (direction != X && direction != Y) return {CirclePart(c, radius, planarScale())};
  return CapsuleParts(c, radius, height, direction == X, planarScale());
}

}  // namespace engine

/*
 * Hands each 2D collider's fields to the shared outline builders with the object's scale.
 */
#include "platform/physics/Colliders2D.h"

namespace engine {

Shape BoxCollider2D::Outline() const { return {BoxPart(offset, size, planarScale())}; }

Shape CircleCollider2D::Outline() const { return {CirclePart(offset, radius, planarScale())}; }

Shape CapsuleCollider2D::Outline() const {
  const bool alongX = direction == CapsuleDirection2D::Horizontal;
  // The default upright size of 0.5 by 1 gives radius 0.25 and length 1.
  const float width = alongX ? size.y : size.x;
  const float length = alongX ? size.x : size.y;
  return CapsuleParts(offset, width / 2, length, alongX, planarScale());
}

}  // namespace engine

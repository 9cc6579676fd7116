/*
 * Leaves z out of each 3D collider's center and size, then hands the planar numbers to the shared
 * outline helpers.
 */
#include "platform/physics/Colliders3D.h"

namespace engine {

// Inputs: center x, center y, then the sizes; z never shapes the cross-section.

OutlineInputs BoxCollider::Inputs(Vector2 scale) const { return {{center.x, center.y, size.x, size.y}, 0, scale}; }

Shape BoxCollider::Outline(const OutlineInputs& in) const { return BoxOutline(in); }

OutlineInputs SphereCollider::Inputs(Vector2 scale) const { return {{center.x, center.y, radius, 0}, 0, scale}; }

Shape SphereCollider::Outline(const OutlineInputs& in) const { return CircleOutline(in); }

OutlineInputs CapsuleCollider::Inputs(Vector2 scale) const {
  return {{center.x, center.y, radius, height}, direction, scale};
}

Shape CapsuleCollider::Outline(const OutlineInputs& in) const {
  const auto& s = in.sizes;
  const Vector2 c{s[0], s[1]};
  // Every direction other than X and Y ends here, not just Z, and height is then ignored: radius
  // 0.5 at scale (2, 1) gives a circle of radius 1.
  if (in.choice != X && in.choice != Y) return {CirclePart(c, s[2], in.scale)};
  return CapsuleParts(c, s[2], s[3], in.choice == X, in.scale);
}

}  // namespace engine

/*
 * Packs each 2D collider's fields into the size slots and builds the outline from those slots
 * alone. A new field that shapes an outline must therefore go through Inputs too.
 */
#include "platform/physics/Colliders2D.h"

namespace engine {

// Inputs: offset x, offset y, then the sizes.

OutlineInputs BoxCollider2D::Inputs(Vector2 scale) const { return {{offset.x, offset.y, size.x, size.y}, 0, scale}; }

Shape BoxCollider2D::Outline(const OutlineInputs& in) const { return BoxOutline(in); }

OutlineInputs CircleCollider2D::Inputs(Vector2 scale) const { return {{offset.x, offset.y, radius, 0}, 0, scale}; }

Shape CircleCollider2D::Outline(const OutlineInputs& in) const { return CircleOutline(in); }

OutlineInputs CapsuleCollider2D::Inputs(Vector2 scale) const {
  return {{offset.x, offset.y, size.x, size.y}, static_cast<int>(direction), scale};
}

Shape CapsuleCollider2D::Outline(const OutlineInputs& in) const {
  const auto& s = in.sizes;
  const bool alongX = in.choice == static_cast<int>(CapsuleDirection2D::Horizontal);
  // Width is measured across the direction: a horizontal capsule of size (2, 1) has width 1, so
  // radius 0.5, and length 2.
  const float width = alongX ? s[3] : s[2];
  const float length = alongX ? s[2] : s[3];
  return CapsuleParts({s[0], s[1]}, width / 2, length, alongX, in.scale);
}

}  // namespace engine

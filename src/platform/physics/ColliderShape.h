#pragma once
// A collider's outline as boxes and circles in its object's frame (origin at
// the object, axes unrotated), already scaled by the object's lossy scale.
// The physics world places these parts on a Box2D body.
#include <array>

#include "platform/core/Math.h"
#include "platform/physics/InlineList.h"

namespace engine {

struct ShapePart {
  enum class Form { Box, Circle };
  Form form = Form::Box;
  Vector2 center;
  Vector2 halfSize;  // boxes
  float radius = 0;  // circles
};
// A capsule, the largest outline, has three parts.
using Shape = InlineList<ShapePart, 3>;

// Everything an outline is built from: the collider's own sizes (which
// slot holds what is the collider kind's business) and its object's scale.
// Equal inputs give the same outline, so the physics world can pass over an
// unchanged collider without building its outline.
struct OutlineInputs {
  std::array<float, 4> sizes{};
  int choice = 0;  // a capsule's direction
  Vector2 scale;
  bool operator==(const OutlineInputs&) const = default;
};

// Outlines of the shared kinds, from inputs holding the center's x and y,
// then the box's width and height or the circle's radius.
Shape BoxOutline(const OutlineInputs& in);
Shape CircleOutline(const OutlineInputs& in);

// Exactly equal, part by part.
bool SameOutline(const Shape& a, const Shape& b);

// `scale` is the object's lossy scale (x, y); sizes are taken as magnitudes.
ShapePart BoxPart(Vector2 center, Vector2 size, Vector2 scale);
// The radius grows with the larger of the two scales, so a circle stays round.
ShapePart CirclePart(Vector2 center, float radius, Vector2 scale);
// A capsule lying along x or y, `length` from tip to tip: a box between two
// half circles, or one circle when it is no longer than it is wide.
Shape CapsuleParts(Vector2 center, float radius, float length, bool alongX, Vector2 scale);

}  // namespace engine

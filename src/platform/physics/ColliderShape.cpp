/*
 * Turns a collider's plain numbers into boxes and circles with the object's scale already applied.
 * BoxOutline and CircleOutline unpack the size slots for BoxPart and CirclePart, while
 * CapsuleParts takes sizes its callers have unpacked. Nothing here keeps state, so a result
 * depends on the arguments alone.
 */
#include "platform/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
Vector2 Scaled(Vector2 v, Vector2 scale) { return {v.x * scale.x, v.y * scale.y}; }
}  // namespace

bool SameOutline(const Shape& a, const Shape& b) {
  // Passing both ends also compares the part counts, so a one-circle capsule never equals a
  // three-part one.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const ShapePart& p, const ShapePart& q) {
    return p.form == q.form && p.center == q.center && p.halfSize == q.halfSize && p.radius == q.radius;
  });
}

ShapePart BoxPart(Vector2 center, Vector2 size, Vector2 scale) {
  ShapePart p;
  p.form = ShapePart::Form::Box;
  // The center keeps the scale's sign, so a mirrored object carries its box to the other side:
  // center x 1 and width 4 at scale x -2 give center -2 and half width 4.
  p.center = Scaled(center, scale);
  p.halfSize = {std::fabs(size.x * scale.x) / 2, std::fabs(size.y * scale.y) / 2};
  return p;
}

ShapePart CirclePart(Vector2 center, float radius, Vector2 scale) {
  ShapePart p;
  p.form = ShapePart::Form::Circle;
  p.center = Scaled(center, scale);
  p.radius = std::fabs(radius) * std::max(std::fabs(scale.x), std::fabs(scale.y));
  return p;
}

Shape BoxOutline(const OutlineInputs& in) {
  const auto& s = in.sizes;
  return {BoxPart({s[0], s[1]}, {s[2], s[3]}, in.scale)};
}

Shape CircleOutline(const OutlineInputs& in) {
  const auto& s = in.sizes;
  return {CirclePart({s[0], s[1]}, s[2], in.scale)};
}

Shape CapsuleParts(Vector2 center, float radius, float length, bool alongX, Vector2 scale) {
  const float across = std::fabs(alongX ? scale.y : scale.x);
  const float along = std::fabs(alongX ? scale.x : scale.y);
  const float r = std::fabs(radius) * across;
  // Half the straight part between the cap centers. Radius 0.5 and length 2 along y give 0.5 at
  // scale (1, 1), but 1 - 1.5 = -0.5 at scale (3, 1), which leaves one circle of radius 1.5.
  const float halfSegment = std::fabs(length) * along / 2 - r;
  const Vector2 c = Scaled(center, scale);
  ShapePart cap;
  cap.form = ShapePart::Form::Circle;
  cap.radius = r;
  if (halfSegment <= 0) {
    cap.center = c;
    return {cap};
  }
  const Vector2 axis = alongX ? Vector2{halfSegment, 0} : Vector2{0, halfSegment};
  ShapePart body;
  body.form = ShapePart::Form::Box;
  body.center = c;
  body.halfSize = alongX ? Vector2{halfSegment, r} : Vector2{r, halfSegment};
  ShapePart capA = cap, capB = cap;
  capA.center = c + axis;
  capB.center = c - axis;
  return {body, capA, capB};
}

}  // namespace engine

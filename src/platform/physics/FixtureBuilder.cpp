/*
 * Places collider outlines in a body's frame, compares placements and creates Box2D fixtures from
 * them. PlaceParts yields the kind of list that SamePlacement compares and CreateFixtures builds
 * from. Each fixture carries its layer as a category bit and its collider's packed handle, which
 * ColliderOf reads back.
 */
#include "platform/physics/FixtureBuilder.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/physics/TriggerSet.h"

namespace engine {

namespace {
constexpr float kTolerance = 1e-5f;

// The tolerance is relative to a above 1 and absolute below it: 1000 allows a gap of 0.01, 0.5 one
// of 0.00001. NaN is near nothing, itself included, so a placement holding one counts as changed.
bool Near(float a, float b) { return std::fabs(a - b) <= kTolerance * std::max(1.0f, std::fabs(a)); }
bool Near(Vector2 a, Vector2 b) { return Near(a.x, b.x) && Near(a.y, b.y); }
}  // namespace

PlacedShape PlaceParts(const Shape& shape, Vector2 offset, float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  PlacedShape placed;
  for (const ShapePart& part : shape) {
    PlacedPart p{part, angle};
    const Vector2 v = part.center;
    // Turned about the object's origin first, then moved: center (0, 1) at a quarter turn with
    // offset (3, 0) lands at (2, 0).
    p.part.center = Vector2{v.x * c - v.y * s, v.x * s + v.y * c} + offset;
    placed.push_back(p);
  }
  return placed;
}

bool SamePlacement(const PlacedShape& a, const PlacedShape& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const ShapePart &pa = a[i].part, &pb = b[i].part;
    if (pa.form != pb.form || !Near(pa.center, pb.center) || !Near(pa.halfSize, pb.halfSize) ||
        !Near(pa.radius, pb.radius) || !Near(a[i].angle, b[i].angle)) {
      return false;
    }
  }
  return true;
}

std::vector<b2Fixture*> CreateFixtures(b2Body& body, const PlacedShape& parts, int layer, Handle collider) {
  std::vector<b2Fixture*> fixtures;
  for (const PlacedPart& p : parts) {
    PartShape shape;
    if (!MakePartShape(p, shape)) continue;  // a broken transform gives no shape rather than a broken world
    b2FixtureDef def;
    // Box2D clones the shape in CreateFixture, so this local may end with the iteration.
    def.shape = &shape.shape();
    def.density = 1;
    def.friction = 0.4f;
    def.filter.categoryBits = LayerBit(layer);
    def.userData.pointer = PackHandle(collider);
    fixtures.push_back(body.CreateFixture(&def));
  }
  return fixtures;
}

size_t LayerIndex(int layer) { return layer >= 0 && layer < Collider::kLayers ? static_cast<size_t>(layer) : 0; }

uint16_t LayerBit(int layer) { return static_cast<uint16_t>(1u << LayerIndex(layer)); }

uintptr_t PackHandle(Handle h) {
  static_assert(sizeof(uintptr_t) >= 8, "a handle is packed into fixture user data");
  // The index takes the high half, so packed handles sort by index, then generation: index 3,
  // generation 7 gives 0x300000007.
  return (uintptr_t(h.index) << 32) | h.generation;
}

Handle UnpackHandle(uintptr_t packed) {
  return Handle{static_cast<uint32_t>(packed >> 32), static_cast<uint32_t>(packed & 0xffffffffu)};
}

Handle ColliderOf(b2Fixture& fixture) { return UnpackHandle(fixture.GetUserData().pointer); }

}  // namespace engine

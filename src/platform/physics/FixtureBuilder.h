#pragma once
// Turns collider outlines into Box2D fixtures on a body. A collider's
// fixtures carry its handle, so a fixture always names its collider and a
// fixture outliving its collider names nobody.
#include <cstdint>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/physics/ColliderShape.h"

class b2Body;
class b2Fixture;

namespace engine {

// A part of an outline placed in a body's frame.
struct PlacedPart {
  ShapePart part;   // center in the body frame
  float angle = 0;  // radians, boxes only
};

using PlacedShape = InlineList<PlacedPart, 3>;

// Places an outline whose object frame sits at `offset`, turned by `angle`
// radians, in the body frame.
PlacedShape PlaceParts(const Shape& shape, Vector2 offset, float angle);
// Equal within rounding: the fixtures need not be rebuilt.
bool SamePlacement(const PlacedShape& a, const PlacedShape& b);
// Solid fixtures (triggers are kept in a TriggerSet); they carry the
// collider's handle and its layer's bit.
std::vector<b2Fixture*> CreateFixtures(b2Body& body, const PlacedShape& parts, int layer, Handle collider);

// A collider layer as an index (layers out of range count as 0) and as a bit.
size_t LayerIndex(int layer);
uint16_t LayerBit(int layer);

uintptr_t PackHandle(Handle h);
Handle UnpackHandle(uintptr_t packed);
Handle ColliderOf(b2Fixture& fixture);

}  // namespace engine

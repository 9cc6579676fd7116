#pragma once
// The visible part of an image as a fan of points in the image's own unit
// square (s, t in 0..1, t up), by fill method and amount (see Image.h).
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/Image.h"

namespace engine::sdl {

// A convex polygon, counter-clockwise or clockwise; empty when nothing
// shows. Radial fills start with the centre of the square.
std::vector<Vector2> FilledPolygon(const Image& image);

}  // namespace engine::sdl

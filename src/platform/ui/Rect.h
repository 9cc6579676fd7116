#pragma once
// An axis-aligned rectangle: x, y is the bottom-left corner (y up).
#include "platform/core/Math.h"

namespace engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const Rect&) const = default;
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
  // Edges included, so a touch on the border of two widgets hits the top one.
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
};

// The largest rectangle of `aspect` (width / height) inside `rect`, centred;
// `rect` itself when either is empty.
constexpr Rect FitInside(Rect rect, float aspect) {
  if (aspect <= 0 || rect.height <= 0) return rect;
  if (rect.width / rect.height > aspect) {
    const float w = rect.height * aspect;
    return {rect.x + (rect.width - w) / 2, rect.y, w, rect.height};
  }
  const float h = rect.width / aspect;
  return {rect.x, rect.y + (rect.height - h) / 2, rect.width, h};
}

}  // namespace engine

#pragma once
// Clips the widgets under its object to its own rectangle: a scroll view's
// viewport carries one, so the list inside shows only through the window.
// Clipped parts are neither drawn nor touched. Masks nest: a widget shows
// only where every live mask above it overlaps.
#include <optional>

#include "platform/core/Component.h"
#include "platform/ui/Rect.h"

namespace engine {

class GameObject;

class RectMask2D : public ScriptBase<RectMask2D, Component> {
 public:
  // The screen rectangle (y up) `go` may show in, or none when no live mask
  // is on it or above it. An empty rectangle hides it entirely.
  static std::optional<Rect> ClipOf(const GameObject& go);
};

// The overlap of two rectangles; empty (zero size) when they do not meet.
Rect Intersect(Rect a, Rect b);

}  // namespace engine

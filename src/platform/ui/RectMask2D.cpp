/*
 * Finds the part of the screen a widget may show in by overlapping the rectangles of the enabled
 * masks from the object up to its topmost parent.
 */
#include "platform/ui/RectMask2D.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

Rect Intersect(Rect a, Rect b) {
  const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
  const float w = std::min(a.xMax(), b.xMax()) - x, h = std::min(a.yMax(), b.yMax()) - y;
  // Rectangles that merely touch do not overlap: 0..10 and 10..20 give w = 0. Both sizes are
  // zeroed, so testing the width alone is enough to tell an empty clip.
  if (w <= 0 || h <= 0) return {x, y, 0, 0};
  return {x, y, w, h};
}

std::optional<Rect> RectMask2D::ClipOf(const GameObject& go) {
  std::optional<Rect> clip;
  for (const Transform* t = &go.transform; t; t = t->parent()) {
    const GameObject& at = t->gameObject();
    const RectMask2D* mask = at.GetComponent<RectMask2D>();
    const RectTransform* rect = at.GetComponent<RectTransform>();
    if (!mask || !mask->enabled() || !rect) continue;
    clip = clip ? Intersect(*clip, rect->ScreenRect()) : rect->ScreenRect();
  }
  return clip;
}

}  // namespace engine

/*
 * Works out the reference-to-screen scale from the current screen size on each call, so a resized
 * window needs no update here.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

float Canvas::scaleFactor() const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  const float s = std::min(static_cast<float>(Screen::width()) / referenceResolution.x,
                           static_cast<float>(Screen::height()) / referenceResolution.y);
  // A screen of zero width or height would give 0, and rect() divides by this.
  return s > 0 ? s : 1;
}

Rect Canvas::rect() const {
  const float s = scaleFactor();
  return {0, 0, static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

bool Canvas::isRootCanvas() const { return RootCanvasOf(gameObject()) == this; }

}  // namespace engine

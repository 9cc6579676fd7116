#pragma once
// The root of a user interface drawn over the world. Widgets under it are
// laid out in reference pixels of a 1080 x 1920 portrait phone; the canvas
// scales them to the window by scaleFactor() = min(width / 1080,
// height / 1920), so the whole reference layout always fits and a taller or
// wider window gains room at the edges (stretched widgets use it).
//
// Draw order (also the order pointer hits are tested in, reversed): root
// canvases by sortingOrder, ties by hierarchy order; inside a canvas, parents
// before children and earlier siblings before later ones. A canvas nested
// in another one is just part of its parent's tree.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/Rect.h"

namespace engine {

class Canvas : public ScriptBase<Canvas, Component> {
 public:
  int sortingOrder = 0;
  Vector2 referenceResolution{1080, 1920};

  // Screen pixels per reference pixel.
  float scaleFactor() const;
  // The canvas area in reference pixels: the screen divided by scaleFactor().
  Rect rect() const;
  // False for a canvas inside another canvas.
  bool isRootCanvas() const;
};

}  // namespace engine

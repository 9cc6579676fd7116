#pragma once
// Where a widget sits inside its parent's rectangle. Units are reference
// pixels of the canvas (see Canvas.h).
//
// In the parent's rectangle P, the anchors mark the box
//   A = [P.min + P.size * anchorMin, P.min + P.size * anchorMax];
// the widget's size is A.size + sizeDelta, and its pivot point lies at
// A.min + A.size * pivot + anchoredPosition. The object's transform
// localScale (x, y) scales the widget and its children around that pivot.
// Parents without a RectTransform pass their parent's rectangle through.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/Rect.h"

namespace engine {

class Canvas;

class RectTransform : public ScriptBase<RectTransform, Component> {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition;
  Vector2 sizeDelta{100, 100};

  // Size in reference pixels (before scaling), given the parents' layout.
  Vector2 size() const;
  // The rectangle on the screen in screen pixels (y up), after the canvas
  // scale and every localScale on the way.
  Rect ScreenRect() const;
  // Screen pixels per unit of this widget's own layout (what its children's
  // anchoredPosition is measured in).
  Vector2 ScreenScale() const;
  // Screen pixels per unit of the parent's layout (what this widget's own
  // anchoredPosition is measured in).
  Vector2 ParentScreenScale() const;
  // Pins the size (anchors stay): sizeDelta is set so that size() == s.
  void SetSize(Vector2 s);
};

// The outermost canvas above (or on) an object; null when there is none.
Canvas* RootCanvasOf(const GameObject& go);

}  // namespace engine

#pragma once
// The base of every visible widget (Image, Text, SkeletonGraphic): a colour
// and whether it catches touches. A graphic is drawn and hit only when its
// object has a RectTransform under a canvas. It is drawn turned by
// transform().eulerAngles().z degrees around its pivot; touches ignore the
// turn and test the unturned ScreenRect().
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/ui/Rect.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
 public:
  Color color = Color::white();  // RGBA 0..1
  bool raycastTarget = true;     // catches touches (and hides what is under it)
  // State colour of a Button that drives this graphic (see Button.h); white
  // when none does.
  Color tint = Color::white();

  RectTransform* rectTransform() const;
  // Screen pixels (y up); empty without a RectTransform.
  Rect ScreenRect() const;
  // What the backend draws with: color x tint, alpha also x the CanvasGroup
  // alpha above.
  Color DrawColor() const;
  // Visible to touches at `screen`: live, raycastTarget, not under a group
  // that lets touches through, inside the rectangle and not clipped away by
  // a mask above (RectMask2D.h).
  bool IsHitAt(Vector2 screen) const;
};

}  // namespace engine

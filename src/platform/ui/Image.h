#pragma once
// A picture (or, without a sprite, a plain rectangle of colour) filling the
// widget's ScreenRect(), drawn in DrawColor().
//
//  - preserveAspect: the picture is fitted inside the rectangle keeping its
//    proportions, centred (FittedRect()).
//  - type Filled: only the fraction fillAmount() of the picture is shown:
//      Horizontal from fillOrigin 0 = left, 1 = right;
//      Vertical   from fillOrigin 0 = bottom, 1 = top;
//      Radial360  a pie slice starting at fillOrigin 0 = bottom, 1 = right,
//                 2 = top, 3 = left, sweeping clockwise when fillClockwise.
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace engine {

class Image : public ScriptBase<Image, Graphic> {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  SpritePtr sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  float fillAmount() const { return fillAmount_; }
  // Kept within 0..1.
  void SetFillAmount(float amount);
  // Sizes the widget to the sprite's pixels (one reference pixel each).
  void SetNativeSize();
  // Where the picture goes inside `rect` (all of it unless preserveAspect).
  Rect FittedRect(Rect rect) const;

 private:
  float fillAmount_ = 1;
};

}  // namespace engine

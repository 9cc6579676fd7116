/*
 * Keeps the fill fraction in range, sizes the widget to its sprite and works out where the picture
 * goes.
 */
#include "platform/ui/Image.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void Image::SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!sprite || !rt) return;
  // Only sizeDelta changes, so a widget with stretched anchors still follows later changes of its
  // parent's size.
  rt->SetSize({static_cast<float>(sprite->width), static_cast<float>(sprite->height)});
}

Rect Image::FittedRect(Rect rect) const {
  if (!preserveAspect || !sprite) return rect;
  return FitInside(rect, sprite->aspect());
}

}  // namespace engine

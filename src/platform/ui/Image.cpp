#include "platform/ui/Image.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void Image::SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!sprite || !rt) return;
  rt->SetSize({static_cast<float>(sprite->width), static_cast<float>(sprite->height)});
}

Rect Image::FittedRect(Rect rect) const {
  if (!preserveAspect || !sprite || sprite->width <= 0 || sprite->height <= 0 || rect.height <= 0) return rect;
  const float pictureAspect = static_cast<float>(sprite->width) / static_cast<float>(sprite->height);
  if (rect.width / rect.height > pictureAspect) {
    const float w = rect.height * pictureAspect;
    return {rect.x + (rect.width - w) / 2, rect.y, w, rect.height};
  }
  const float h = rect.width / pictureAspect;
  return {rect.x, rect.y + (rect.height - h) / 2, rect.width, h};
}

}  // namespace engine

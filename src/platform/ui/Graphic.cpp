/*
 * Works out a graphic's screen rectangle, its drawing colour and whether a touch reaches it. Each
 * answer is computed anew from the object's current components; nothing is cached here.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

Rect Graphic::ScreenRect() const {
  const RectTransform* rt = rectTransform();
  return rt ? rt->ScreenRect() : Rect{};
}

Color Graphic::DrawColor() const {
  return {color.r * tint.r, color.g * tint.g, color.b * tint.b,
          color.a * tint.a * CanvasGroup::AlphaAt(gameObject())};
}

bool Graphic::IsHitAt(Vector2 screen) const {
  // Without a canvas the layout falls back to the bare screen and still gives a rectangle, so the
  // canvas needs its own test.
  if (!raycastTarget || !isActiveAndEnabled() || !rectTransform() || !RootCanvasOf(gameObject())) return false;
  if (!CanvasGroup::BlocksRaycastsAt(gameObject()) || !ScreenRect().Contains(screen)) return false;
  const std::optional<Rect> clip = RectMask2D::ClipOf(gameObject());
  // Contains() counts edges, so an empty clip would still accept a touch exactly on its corner;
  // the width test refuses it.
  return !clip || (clip->width > 0 && clip->Contains(screen));
}

}  // namespace engine

/*
 * Builds each sprite and widget tween from two templates that differ in how much they write. One
 * animates a whole field, the other a single member of a field. Both make the component the
 * tween's target and capture its address together with member pointers, so the public functions
 * only choose which field to animate.
 */
#include "platform/tween/SpriteAndUITweens.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {

// A tween of one field of a component (its target), or of one member of
// that field.
template <class C, class T>
Tween TweenField(C& component, T C::*field, T to, float duration) {
  // T must match both the field and the end value, so a field of another type fails to compile.
  C* c = &component;
  return Tweens::To<T>(
      c, [c, field] { return c->*field; }, [c, field](T v) { c->*field = v; }, to, duration);
}

// Writes one float and leaves its neighbours in the field alone, so tweens of different members do
// not undo each other.
template <class C, class F>
Tween TweenPart(C& component, F C::*field, float F::*part, float to, float duration) {
  C* c = &component;
  return Tweens::To<float>(
      c, [c, field, part] { return (c->*field).*part; }, [c, field, part](float v) { (c->*field).*part = v; }, to,
      duration);
}

}  // namespace

Tween DOColor(SpriteRenderer& sprite, Color to, float duration) {
  return TweenField(sprite, &SpriteRenderer::color, to, duration);
}

Tween DOColor(Graphic& graphic, Color to, float duration) {
  return TweenField(graphic, &Graphic::color, to, duration);
}

Tween DOFade(SpriteRenderer& sprite, float alpha, float duration) {
  return TweenPart(sprite, &SpriteRenderer::color, &Color::a, alpha, duration);
}

Tween DOFade(Graphic& graphic, float alpha, float duration) {
  return TweenPart(graphic, &Graphic::color, &Color::a, alpha, duration);
}

// The group's alpha is a field of its own, not part of a colour, so the whole-field form fits.
Tween DOFade(CanvasGroup& group, float alpha, float duration) {
  return TweenField(group, &CanvasGroup::alpha, alpha, duration);
}

Tween DOAnchorPos(RectTransform& widget, Vector2 to, float duration) {
  return TweenField(widget, &RectTransform::anchoredPosition, to, duration);
}

// Can run beside DOAnchorPosY, but a DOAnchorPos on the same widget writes x as well.
Tween DOAnchorPosX(RectTransform& widget, float to, float duration) {
  return TweenPart(widget, &RectTransform::anchoredPosition, &Vector2::x, to, duration);
}

Tween DOAnchorPosY(RectTransform& widget, float to, float duration) {
  return TweenPart(widget, &RectTransform::anchoredPosition, &Vector2::y, to, duration);
}

}  // namespace engine

#pragma once
// Tweens of sprites and widgets: colour and alpha of sprite renderers and
// graphics (images, texts), alpha of canvas groups, anchored position of
// widgets. A fade changes only the alpha, so a colour tween of the same
// object can run beside it.
#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

namespace engine {

class SpriteRenderer;
class Graphic;
class CanvasGroup;
class RectTransform;

Tween DOColor(SpriteRenderer& sprite, Color to, float duration);
Tween DOColor(Graphic& graphic, Color to, float duration);
Tween DOFade(SpriteRenderer& sprite, float alpha, float duration);
Tween DOFade(Graphic& graphic, float alpha, float duration);
Tween DOFade(CanvasGroup& group, float alpha, float duration);

Tween DOAnchorPos(RectTransform& widget, Vector2 to, float duration);
Tween DOAnchorPosX(RectTransform& widget, float to, float duration);
Tween DOAnchorPosY(RectTransform& widget, float to, float duration);

}  // namespace engine

/*
 * Turns drag events into movement of the content and a glide after release. OnDrag moves the
 * content as events arrive; LateUpdate learns the velocity from the distance covered since its
 * last run, then spends it once the drag is over. lastPosition_ links the two, so a new drag must
 * reset it.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/time/Time.h"

namespace engine {

void ScrollRect::OnBeginDrag(const PointerEventData&) {
  if (!content) return;
  dragging_ = true;
  velocity = {};
  lastPosition_ = content->anchoredPosition;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
  RectTransform* target = content.get();
  if (!dragging_ || !target) return;
  const Vector2 scale = target->ParentScreenScale();
  // At a scale of 2, a 10 pixel drag moves the content 5 units. A zero scale has no inverse, so
  // that axis stays put.
  if (horizontal && scale.x != 0) target->anchoredPosition.x += data.delta.x / scale.x;
  if (vertical && scale.y != 0) target->anchoredPosition.y += data.delta.y / scale.y;
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
  dragging_ = false;
  if (!inertia) velocity = {};
}

void ScrollRect::LateUpdate() {
  RectTransform* target = content.get();
  const float dt = Time::unscaledDeltaTime();
  if (!target || dt <= 0) return;
  if (dragging_) {
    // Smoothed, so one jerky frame does not decide the fling.
    const Vector2 moved = target->anchoredPosition - lastPosition_;
    // A frame of 0.02 s gives its own speed a weight of 0.2; from 0.1 s upwards it replaces the
    // old velocity.
    const float t = Clamp01(dt * 10);
    velocity = {Lerp(velocity.x, moved.x / dt, t), Lerp(velocity.y, moved.y / dt, t)};
  } else if (inertia && (velocity.x != 0 || velocity.y != 0)) {
    if (!horizontal) velocity.x = 0;
    if (!vertical) velocity.y = 0;
    target->anchoredPosition = target->anchoredPosition + velocity * dt;
    // The power keeps the slowing independent of frame rate: two steps of 0.5 s leave the same
    // speed as one of 1 s.
    velocity = velocity * std::pow(decelerationRate, dt);
    // Decay alone approaches zero without ending, so a glide below 1 unit per second is stopped.
    if (velocity.magnitude() < 1) velocity = {};
  }
  lastPosition_ = target->anchoredPosition;
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity = {};
}

}  // namespace engine

/*
 * Keeps a value within its range and turns it into anchors for the fill and handle. Setters store
 * the fitted value and move the widgets at once; LateUpdate moves them again each frame, so direct
 * changes to the public range or direction fields show too.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::Fit(float v) const {
  // The bounds are sorted, so a backwards range works: with minValue 10 and maxValue 0, 15 becomes
  // 10.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = Clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero; it counts as the start of the bar.
  if (maxValue == minValue) return 0;
  return Clamp01((value() - minValue) / (maxValue - minValue));
}

void Slider::SetValue(float v) {
  const float before = value();
  SetValueWithoutNotify(v);
  // Compares fitted values: in the range 0..1 at value 1, setting 5 stays at 1 and raises nothing.
  if (value() != before) onValueChanged.Invoke();
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Fit(v);
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  // Along the bar's axis: the fill covers [start, end], the handle sits at the value.
  const float start = reverse ? 1 - n : 0, end = reverse ? 1 : n, at = reverse ? 1 - n : n;
  auto along = [vertical](Vector2& v, float t) { (vertical ? v.y : v.x) = t; };
  auto across = [vertical](Vector2& v, float t) { (vertical ? v.x : v.y) = t; };
  if (RectTransform* fill = fillRect.get()) {
    along(fill->anchorMin, start);
    along(fill->anchorMax, end);
    across(fill->anchorMin, 0);
    across(fill->anchorMax, 1);
  }
  if (RectTransform* handle = handleRect.get()) {
    along(handle->anchorMin, at);
    along(handle->anchorMax, at);
    across(handle->anchorMin, 0);
    across(handle->anchorMax, 1);
  }
}

}  // namespace engine

#pragma once
// The angle of a lerp dial: `value` placed between `min` and `max` (clamped)
// and mapped onto the dial's sweep from minAngle to maxAngle.
#include "platform/core/Math.h"

inline float DialAngle(float minAngle, float maxAngle, float value, float min, float max) {
  const float t = max != min ? engine::Clamp01((value - min) / (max - min)) : 0.0f;
  return minAngle + (maxAngle - minAngle) * t;
}

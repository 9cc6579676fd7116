/*
 * Turns elapsed time into eased progress with closed formulas that keep no state. ApplyEase pins
 * both ends first and then picks a curve, handing the two longer ones to helpers.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kBack = 1.70158f;  // overshoot of about 10 %

// Four parabolas of equal steepness, each shifted to its own middle and raised so that neighbours
// meet. At t = 0.5 the second gives 7.5625 * 0.04545² + 0.75 = 0.7656.
float OutBounce(float t) {
  constexpr float k = 7.5625f, w = 2.75f;
  if (t < 1 / w) return k * t * t;
  if (t < 2 / w) {
    t -= 1.5f / w;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / w) {
    t -= 2.25f / w;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / w;
  return k * t * t + 0.984375f;
}

float OutElastic(float t) {
  constexpr float period = 0.3f;
  constexpr float twoPi = 2 * std::numbers::pi_v<float>;
  return std::pow(2.0f, -10 * t) * std::sin((t - period / 4) * twoPi / period) + 1;
}

}  // namespace

float ApplyEase(Ease ease, float t) {
  // Exact ends, so a finished tween lands on its value whatever the curve.
  if (t <= 0) return 0;
  // The elastic formula alone would give about 1.0005 here.
  if (t >= 1) return 1;
  // Out curves are the In curves run backwards on the time left: OutQuad at 0.25 gives 1 - 0.75² =
  // 0.4375.
  const float u = 1 - t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - u * u;
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * u * u;
    case Ease::InBack:
      return t * t * ((kBack + 1) * t - kBack);
    case Ease::OutBack:
      return 1 - u * u * ((kBack + 1) * u - kBack);
    case Ease::OutCubic:
      return 1 - u * u * u;
    case Ease::InOutSine:
      return (1 - std::cos(std::numbers::pi_v<float> * t)) / 2;
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::OutElastic:
      return OutElastic(t);
  }
  return t;
}

}  // namespace engine

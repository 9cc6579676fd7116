#pragma once
// Easing curves: map the share of a tween's time that has passed (0..1) to
// the share of the way its value has gone. Every curve starts at exactly 0
// and ends at exactly 1; the back and elastic curves overshoot in between.
namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InBack,
  OutBack,
  OutCubic,
  InOutSine,
  OutBounce,
  OutElastic,
};

float ApplyEase(Ease ease, float t);

}  // namespace engine

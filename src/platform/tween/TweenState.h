#pragma once
// The state of one tween, shared by its handles and the runner.
#include <functional>
#include <memory>

#include "platform/core/Handle.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenDriver.h"

namespace engine {

struct TweenState {
  Handle target;
  std::unique_ptr<TweenDriver> driver;
  float duration = 0;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;  // -1: until killed
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  // Clock readings when the tween was made: elapsed time is measured from
  // these, so a tween made during a frame does not also get that frame's time.
  double createdAt = 0;
  double createdAtUnscaled = 0;
  bool begun = false;
  bool ended = false;
  std::function<void()> onComplete;
};

// Ends a tween; with `complete` (and a live target) it first sets the end
// value and calls OnComplete.
void EndTween(TweenState& state, bool complete);

}  // namespace engine

#pragma once
// A handle to a running tween; settings chain:
//   DOMove(t, to, 1).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete(fn);
// A tween runs on game time (it stands still at time scale 0) unless
// SetUpdate(true) puts it on unscaled time. Once a tween has ended
// (completed, killed or its target destroyed) the handle does nothing.
#include <functional>
#include <memory>

#include "platform/tween/Ease.h"

namespace engine {

struct TweenState;

// Restart jumps back to the start each loop; Yoyo runs every other loop
// backwards.
enum class LoopType { Restart, Yoyo };

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

  // Called once, after the end value is set, if the tween runs to its end.
  Tween& OnComplete(std::function<void()> callback);
  Tween& SetEase(Ease ease);
  // Seconds before it begins; its start value is read when the delay is over.
  Tween& SetDelay(float seconds);
  // `loops` runs of the whole duration; -1 repeats until killed.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetUpdate(bool unscaledTime);

  // Stops the tween where it is, or with `complete` sets its end value and
  // calls OnComplete first.
  void Kill(bool complete = false);
  bool IsActive() const;

 private:
  std::shared_ptr<TweenState> state_;
};

}  // namespace engine

/*
 * Setters write straight into the state shared with the runner, so a change made while the tween
 * runs shows at its next step; a handle without a state ignores every call.
 */
#include "platform/tween/Tween.h"

#include <algorithm>

#include "platform/tween/TweenState.h"

namespace engine {

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (state_) state_->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  if (state_) state_->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (state_) state_->delay = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (state_) {
    // Any negative count becomes -1 (endless) and 0 is raised to 1.
    state_->loops = loops < 0 ? -1 : std::max(1, loops);
    state_->loopType = type;
  }
  return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
  if (state_) state_->unscaled = unscaledTime;
  return *this;
}

void Tween::Kill(bool complete) {
  if (state_) EndTween(*state_, complete);
}

bool Tween::IsActive() const {
  return state_ && !state_->ended && ObjectTable::Find(state_->target) != nullptr;
}

}  // namespace engine

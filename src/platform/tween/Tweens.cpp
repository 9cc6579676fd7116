#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "platform/core/World.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenState.h"
#include "platform/state/ProcessState.h"

namespace engine {

namespace {

// Frame times are floats summed into double clocks: a tween whose end is
// within this much of the clock counts as reached.
constexpr double kSlack = 1e-6;

std::vector<std::shared_ptr<TweenState>>& Running() {
  static std::vector<std::shared_ptr<TweenState>> running;
  return running;
}

struct Position {
  float progress;  // eased
  bool finished;
};

// A yoyo with an even number of loops ends where it started.
float FinalProgress(const TweenState& t) {
  return t.loopType == LoopType::Yoyo && t.loops > 0 && t.loops % 2 == 0 ? 0.0f : 1.0f;
}

// Where a tween stands `time` seconds after its delay.
Position At(const TweenState& t, double time) {
  if (t.duration <= 0 || (t.loops > 0 && time >= static_cast<double>(t.duration) * t.loops - kSlack)) {
    return {FinalProgress(t), true};
  }
  const double runs = time / t.duration;
  const double loop = std::floor(runs);
  const float within = static_cast<float>(runs - loop);
  const bool backwards = t.loopType == LoopType::Yoyo && static_cast<long long>(loop) % 2 == 1;
  return {ApplyEase(t.ease, backwards ? 1 - within : within), false};
}

// Reads the start value the first time, then writes the value for
// `progress`. A getter or setter that throws ends its tween.
bool Drive(TweenState& t, const Object& target, float progress) {
  try {
    if (!t.begun) {
      t.begun = true;
      t.driver->Begin();
    }
    t.driver->Apply(progress);
    return true;
  } catch (const std::exception& e) {
    LogCallFailure(target, "tween", e.what());
  } catch (...) {
    LogCallFailure(target, "tween", "unknown exception");
  }
  t.ended = true;
  return false;
}

void Complete(TweenState& t, const Object& target) {
  t.ended = true;
  // Moved out first: the callback may set a new OnComplete on this handle.
  auto callback = std::move(t.onComplete);
  if (callback) GuardedCall(target, "OnComplete", callback);
}

void Step(TweenState& t) {
  const Object* target = ObjectTable::Find(t.target);
  if (!target) {
    t.ended = true;
    return;
  }
  const double clock = t.unscaled ? Time::unscaledTime() - t.createdAtUnscaled : Time::time() - t.createdAt;
  const double time = clock - t.delay;
  if (time < 0) return;
  const Position at = At(t, time);
  if (Drive(t, *target, at.progress) && at.finished) Complete(t, *target);
}

}  // namespace

void EndTween(TweenState& t, bool complete) {
  if (t.ended) return;
  if (complete) {
    if (const Object* target = ObjectTable::Find(t.target); target && Drive(t, *target, FinalProgress(t))) {
      Complete(t, *target);
      return;
    }
  }
  t.ended = true;
}

Tween Tweens::Start(Ref<Object> target, std::unique_ptr<TweenDriver> driver, float duration) {
  auto state = std::make_shared<TweenState>();
  state->target = target.handle();
  state->driver = std::move(driver);
  state->duration = std::max(0.0f, duration);
  state->createdAt = Time::time();
  state->createdAtUnscaled = Time::unscaledTime();
  Running().push_back(state);
  return Tween(std::move(state));
}

void Tweens::RunFrame() {
  auto& running = Running();
  // Index loop over the tweens present at the start: callbacks may start
  // tweens (they run from the next frame) or clear the list.
  const size_t count = running.size();
  for (size_t i = 0; i < count && i < running.size(); ++i) {
    const std::shared_ptr<TweenState> t = running[i];
    if (!t->ended) Step(*t);
  }
  std::erase_if(running, [](const auto& t) { return t->ended; });
}

size_t Tweens::Count() {
  return static_cast<size_t>(
      std::count_if(Running().begin(), Running().end(), [](const auto& t) { return !t->ended; }));
}

void Tweens::Clear() {
  for (auto& t : Running()) t->ended = true;
  Running().clear();
}

int KillTweensOf(const Object& target, bool complete) {
  auto& running = Running();
  const Handle handle = target.handle();
  int ended = 0;
  const size_t count = running.size();
  for (size_t i = 0; i < count && i < running.size(); ++i) {
    const std::shared_ptr<TweenState> t = running[i];
    if (t->ended || t->target != handle) continue;
    EndTween(*t, complete);
    ++ended;
  }
  return ended;
}

namespace {
const StaticReset reset{ResetStage::Systems, &Tweens::Clear};
}  // namespace

}  // namespace engine

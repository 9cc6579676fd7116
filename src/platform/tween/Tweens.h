#pragma once
// The tween runner. Every tween has a target object: while the target lives
// the tween runs in the frame loop's tween moment; once it is destroyed the
// tween ends quietly (no value written, no callback).
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenDriver.h"

namespace engine {

class Tweens {
 public:
  // Tweens a value (float, Vector2, Vector3 or Color) reached through
  // `getter` and `setter` from where it is when the tween begins to `end`.
  // They are called only while `target` lives, so they may hold plain
  // pointers into it.
  template <class T>
  static Tween To(Ref<Object> target, std::type_identity_t<std::function<T()>> getter,
                  std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
    return Start(target, std::make_unique<ValueDriver<T>>(std::move(getter), std::move(setter), end),
                 duration);
  }
  static Tween Start(Ref<Object> target, std::unique_ptr<TweenDriver> driver, float duration);

  // Advances every tween (the tween moment of the frame).
  static void RunFrame();
  // Tweens that have not ended.
  static size_t Count();
  static void Clear();
};

// Ends every tween of `target`, completing them first when asked; returns
// how many ended.
int KillTweensOf(const Object& target, bool complete = false);

}  // namespace engine

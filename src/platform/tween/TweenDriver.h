#pragma once
// What a tween changes. The tween core knows only time and easing; a driver
// reads its start value when the tween begins and writes the value for an
// eased progress (0 = start, 1 = end; overshooting curves go beyond).
#include <functional>
#include <utility>

#include "platform/core/Color.h"
#include "platform/core/Math.h"

namespace engine {

class TweenDriver {
 public:
  virtual ~TweenDriver() = default;
  virtual void Begin() = 0;
  virtual void Apply(float progress) = 0;
};

namespace tweening {

inline float Mix(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 Mix(Vector2 a, Vector2 b, float t) { return {Mix(a.x, b.x, t), Mix(a.y, b.y, t)}; }
inline Vector3 Mix(Vector3 a, Vector3 b, float t) {
  return {Mix(a.x, b.x, t), Mix(a.y, b.y, t), Mix(a.z, b.z, t)};
}
inline Color Mix(Color a, Color b, float t) {
  return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}

}  // namespace tweening

// Moves a value from where it is when the tween begins to `end`.
template <class T>
class ValueDriver : public TweenDriver {
 public:
  ValueDriver(std::function<T()> get, std::function<void(T)> set, T end)
      : get_(std::move(get)), set_(std::move(set)), end_(end), toward_(end) {}

  void Begin() override { start_ = get_(); }
  void Apply(float progress) override {
    if (progress == 1) {
      set_(end_);
    } else if (progress == 0) {
      set_(start_);
    } else {
      set_(tweening::Mix(start_, toward_, progress));
    }
  }

 protected:
  // Where the value heads in between (a rotation takes the short way round
  // but lands on the angles asked for).
  void SetToward(T toward) { toward_ = toward; }
  const T& start() const { return start_; }
  const T& end() const { return end_; }

 private:
  std::function<T()> get_;
  std::function<void(T)> set_;
  T start_{};
  T end_;
  T toward_;
};

}  // namespace engine

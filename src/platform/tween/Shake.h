#pragma once
// Shakes: the value swings around where it was when the shake began, through
// a series of pseudo-random offsets, and is back there exactly at the end.
// The offsets come from the engine generator, so seeded runs repeat.
#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/tween/TweenDriver.h"

namespace engine {

struct ShakeSettings {
  float duration = 1;
  Vector3 strength{1, 1, 1};  // largest offset per axis
  int vibrato = 10;           // swings per second
  float randomness = 90;      // degrees each swing may turn away from straight back
  bool fadeOut = true;        // swings shrink towards the end
};

// The offsets the shake passes through, at even spacing in time; the first
// and last are zero.
std::vector<Vector3> ShakeOffsets(const ShakeSettings& settings);

class ShakeDriver : public TweenDriver {
 public:
  ShakeDriver(std::function<Vector3()> get, std::function<void(Vector3)> set, std::vector<Vector3> offsets);
  void Begin() override;
  void Apply(float progress) override;

 private:
  std::function<Vector3()> get_;
  std::function<void(Vector3)> set_;
  std::vector<Vector3> offsets_;
  Vector3 origin_;
};

}  // namespace engine

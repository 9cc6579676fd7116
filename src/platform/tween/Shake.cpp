/*
 * Builds a random path of offsets once, then plays it back around a remembered origin. Begin must
 * run before Apply, which adds the interpolated offset to that origin. Both ends of the progress
 * restore the origin itself.
 */
#include "platform/tween/Shake.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/random/Random.h"
#include "platform/tween/Ease.h"

namespace engine {

std::vector<Vector3> ShakeOffsets(const ShakeSettings& s) {
  // At least one swing, even for a tiny duration; 10 per second over 0.5 s gives 5.
  const int swings = std::max(1, static_cast<int>(std::lround(s.vibrato * s.duration)));
  const float randomness = Clamp(s.randomness, 0, 180);
  constexpr float kRadians = std::numbers::pi_v<float> / 180;

  std::vector<Vector3> offsets{Vector3::zero()};
  // Each swing heads roughly back across from the previous one.
  float angle = Random::Range(0.0f, 360.0f);
  for (int i = 0; i < swings; ++i) {
    // With 5 swings the reach falls 1, 0.8, 0.6, 0.4, 0.2.
    const float reach = s.fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(swings) : 1;
    const float c = std::cos(angle * kRadians), sn = std::sin(angle * kRadians);
    // x and z share the cosine, so they swing together.
    offsets.push_back(Vector3{s.strength.x * c, s.strength.y * sn, s.strength.z * c} * reach);
    angle += 180 + Random::Range(-randomness, randomness);
  }
  offsets.push_back(Vector3::zero());
  return offsets;
}

ShakeDriver::ShakeDriver(std::function<Vector3()> get, std::function<void(Vector3)> set,
                         std::vector<Vector3> offsets)
    : get_(std::move(get)), set_(std::move(set)), offsets_(std::move(offsets)) {}

void ShakeDriver::Begin() { origin_ = get_(); }

void ShakeDriver::Apply(float progress) {
  if (progress <= 0 || progress >= 1) {
    set_(origin_);
    return;
  }
  // Needs at least two offsets. With 7 offsets there are 6 segments: progress 0.75 gives 4.5,
  // halfway from offset 4 to offset 5.
  const size_t segments = offsets_.size() - 1;
  const float along = progress * static_cast<float>(segments);
  const size_t k = std::min(static_cast<size_t>(along), segments - 1);
  // Smooth in and out of every swing, like a vibration.
  const float within = ApplyEase(Ease::InOutSine, along - static_cast<float>(k));
  set_(origin_ + tweening::Mix(offsets_[k], offsets_[k + 1], within));
}

}  // namespace engine

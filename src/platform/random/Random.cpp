/*
 * Draws repeatable numbers: SplitMix spreads a seed over two state words, NextUInt steps them, and
 * the other draws are built on its 32 bits.
 */
#include "platform/random/Random.h"

namespace engine {

namespace {
// Moves x on, so two calls in a row give different words. The state therefore cannot be all zero,
// from which xorshift would never leave.
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

// xorshift128+: small, fast and the same on every platform.
void RandomGenerator::Seed(uint64_t seed) {
  state_[0] = SplitMix(seed);
  state_[1] = SplitMix(seed);
}

uint32_t RandomGenerator::NextUInt() {
  uint64_t s1 = state_[0];
  const uint64_t s0 = state_[1];
  state_[0] = s0;
  s1 ^= s1 << 23;
  state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
  return static_cast<uint32_t>((state_[1] + s0) >> 32);
}

int RandomGenerator::Range(int min, int max) {
  if (max <= min) return min;
  // Widened to 64 bits because max - min can overflow an int. With a span of 3 the limit is
  // 4294967295, so just that one raw value is drawn again.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Rejection keeps every value equally likely.
  const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
  uint64_t r;
  do {
    r = NextUInt();
  } while (r >= limit);
  return static_cast<int>(min + static_cast<int64_t>(r % span));
}

float RandomGenerator::Range(float min, float max) {
  // Divides by the largest draw, so u can be exactly 1 and max can come out.
  const double u = NextUInt() / 4294967295.0;
  return static_cast<float>(min + (static_cast<double>(max) - min) * u);
}

float RandomGenerator::Value() {
  // A float holds 24 bits exactly, so the largest result is 16777215/16777216 and rounding cannot
  // reach 1.
  return static_cast<float>((NextUInt() >> 8) * (1.0 / 16777216.0));
}

RandomGenerator& Random::Generator() {
  static RandomGenerator g(1);
  return g;
}

}  // namespace engine

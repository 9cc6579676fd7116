#pragma once
// Arithmetic on stored counters (coins, games played): a sum is held at the
// ends of the 32-bit range instead of wrapping, so a full wallet never turns
// negative.
#include <algorithm>
#include <climits>

namespace engine {

inline int SaturatingAdd(int a, long long b) {
  const long long sum = static_cast<long long>(a) + std::clamp<long long>(b, INT_MIN, INT_MAX);
  return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

}  // namespace engine

/*
 * Looks up the lanes allowed with the first car's lane and draws one; the first lane is never in
 * its own list.
 */
#include "population/SecondCarLane.h"

#include <cstddef>
#include <iterator>
#include <vector>

#include "platform/random/Random.h"

int DrawSecondCarLane(int firstLane) {
  static const std::vector<int> kCandidates[] = {{1, 2}, {0, 2, 3}, {0, 1, 3}, {0, 1}};
  if (firstLane < 0 || firstLane >= static_cast<int>(std::size(kCandidates))) return -1;
  const std::vector<int>& lanes = kCandidates[firstLane];
  return lanes[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(lanes.size())))];
}

/*
 * Merges several periodic timers into one sequence by picking, at each call, the one due earliest.
 */
#include "online/MasterTickOrder.h"

#include <cstddef>
#include <utility>

MasterTickOrder::MasterTickOrder(std::vector<Timer> timers) : timers_(std::move(timers)), ticks_(timers_.size(), 0) {}

int MasterTickOrder::Next() {
  int best = -1;
  double bestAt = 0;
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    // Delays 1 and 2 with periods 4 and 5 fall due at 1, 2, 5, 7 and 9, so Next gives 0, 1, 0, 1,
    // 0.
    const double at = timers_[i].delay + static_cast<double>(ticks_[i]) * timers_[i].period;
    if (best < 0 || at < bestAt) {
      best = static_cast<int>(i);
      bestAt = at;
    }
  }
  // With no timers nothing is counted and the result is -1.
  if (best >= 0) ++ticks_[static_cast<std::size_t>(best)];
  return best;
}

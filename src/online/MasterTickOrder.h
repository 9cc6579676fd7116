#pragma once
// Which of a spawner's timers sent the n-th shared value. Two spawners share
// one message for several kinds of item (the energy can and the repair kit;
// the coin, the coin shape and the speed-up), and the message does not say
// which. The master's timers tick in an order fixed by their start delays
// and periods in game time (a pause or a speed-up changes when, not in
// which order), and every tick while the race is driven sends, so the
// other phone, which has the same scene data, can tell the kind of the
// n-th value by counting. Timers due at the same moment tick in the order
// they were registered; the race scene's delays keep them apart.
#include <vector>

class MasterTickOrder {
 public:
  struct Timer {
    float delay;
    float period;
  };
  explicit MasterTickOrder(std::vector<Timer> timers);
  // The index of the timer whose tick comes next, in order.
  int Next();

 private:
  std::vector<Timer> timers_;
  std::vector<long> ticks_;
};

#pragma once
// The movement part of road items (coins, speed-ups, obstacles, oil spots).
// For now it carries what the run core reads and writes: the item's own
// downward speed and the items' pause flag.
//
// Scene data: OilSpeed.
#include "platform/core/MonoBehaviour.h"

class OilSpotMovement : public engine::Script<OilSpotMovement> {
 public:
  // Downward speed of an item that does not ride with the road; 0 once frozen by a crash.
  float OilSpeed = 0;

  // While true no road item moves.
  static inline bool IsPasueEverything = false;
};

#pragma once
#include "platform/state/ProcessState.h"
// What rides down the road on top of it: traffic cars and road items. They
// belong to the road population, which builds on the run core, so the run
// core reaches them only through this: the crash stops their own speed and
// pauses them without knowing their classes.
class RoadRider {
 public:
  // While set, traffic cars keep their last velocity and road items stand
  // still. EnimyScript::IsPasueEverything and OilSpotMovement::IsPasueEverything
  // are these flags under their own names.
  static inline bool TrafficPaused = false;
  static inline bool ItemsPaused = false;

  // Sets the rider's own speed (a traffic car's speed on top of the road's,
  // an item's own downward speed) to 0.
  virtual void StopOwnSpeed() = 0;

 protected:
  RoadRider() = default;
  RoadRider(const RoadRider&) = default;
  RoadRider& operator=(const RoadRider&) = default;
  ~RoadRider() = default;
 private:
  static inline const engine::StaticValues statics_{TrafficPaused, ItemsPaused};
};

#pragma once
// The spawner of energy cans and repair kits. For now it holds the stop and
// resume operations that pausing everything calls.
//
// Scene data: StartInstantiateObjects (start delays of its two timers, seconds).
#include <vector>

#include "platform/core/MonoBehaviour.h"
#include "platform/core/Ref.h"

class EnergySpawnerNew : public engine::Script<EnergySpawnerNew> {
 public:
  std::vector<float> StartInstantiateObjects{5, 14};

  static inline engine::Ref<EnergySpawnerNew> inst;

  void Start() override;
  // Spawning is stopped by the run state flag, so stopping here has nothing to do.
  void StopInvoking();
  // Registers both timers again as at start: energy cans every 5 s, repair kits every 20 s.
  void ResumeInvoking();
};

#pragma once
// The traffic spawner of the run and the online race. For now it holds the
// stop and resume operations that pausing everything calls.
//
// Scene data: StartInstantiateObjects (start delays of its timers, seconds).
#include <vector>

#include "platform/core/MonoBehaviour.h"
#include "platform/core/Ref.h"

class Enimey_SpawnerMode2 : public engine::Script<Enimey_SpawnerMode2> {
 public:
  std::vector<float> StartInstantiateObjects{0, 4, 10};

  // The spawner of the current scene.
  static inline engine::Ref<Enimey_SpawnerMode2> ES;

  void Start() override;
  // Spawning is stopped by the run state flag, so stopping here has nothing to do.
  void StopInvoking();
  // Registers the traffic wave timer again: first delay, then every 1.4 s.
  void ResumeInvoking();
};

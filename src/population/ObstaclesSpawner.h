#pragma once
// The spawner of obstacles and oil spots. For now it holds the stop and
// resume operations that pausing everything calls.
//
// Scene data: StartInstantiateObjects (start delay of its timer, seconds).
#include <vector>

#include "platform/core/MonoBehaviour.h"
#include "platform/core/Ref.h"

class ObstaclesSpawner : public engine::Script<ObstaclesSpawner> {
 public:
  std::vector<float> StartInstantiateObjects{3};

  static inline engine::Ref<ObstaclesSpawner> inst;

  void Start() override;
  // Spawning is stopped by the run state flag, so stopping here has nothing to do.
  void StopInvoking();
  // Registers the obstacle timer again: first delay, then every 6 s.
  void ResumeInvoking();
};

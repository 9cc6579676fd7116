#pragma once
// The spawner of obstacles and oil spots: one of its templates every 4.5 s
// at a spawn point (the last left out on a three-lane road). In the online
// race the master draws the lane and the template and shares them. Once the
// run stops it cancels its timer.
//
// Scene data: itemPositions, NewObstacles (obstacle and oil spot
// templates); optionally StartInstantiateObjects (start delay, seconds).
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "population/SpwonItemPositions.h"
#include "platform/state/ProcessState.h"

class ObstaclesSpawner : public engine::Script<ObstaclesSpawner> {
 public:
  engine::Ref<SpwonItemPositions> itemPositions;
  std::vector<engine::Ref<engine::GameObject>> NewObstacles;
  std::vector<float> StartInstantiateObjects{3};

  static inline engine::Ref<ObstaclesSpawner> inst;

  ObstaclesSpawner();

  void Start() override;
  // Timer callback.
  void InstantiateObstacles();

  // Stopping is done by the run state flag, so there is nothing to stop here.
  void StopInvoking();
  // Registers the obstacle timer again: first delay, then every 6 s.
  void ResumeInvoking();
 private:
  static inline const engine::StaticValues statics_{inst};
};

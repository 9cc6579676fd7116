#pragma once
// The spawner of coins, coin shapes and speed-ups. For now it holds the stop
// and resume operations that pausing everything calls.
//
// Scene data: StartInstantiateObjects (start delays of its timers, seconds;
// the scene supplies at least three).
#include <vector>

#include "platform/core/MonoBehaviour.h"
#include "platform/core/Ref.h"

class SpawnCollectedCoinsAndPowerups : public engine::Script<SpawnCollectedCoinsAndPowerups> {
 public:
  std::vector<float> StartInstantiateObjects{3.5f, 7.5f};

  static inline engine::Ref<SpawnCollectedCoinsAndPowerups> inst;

  void Start() override;
  // Spawning is stopped by the run state flag, so stopping here has nothing to do.
  void StopInvoking();
  // Registers the coin timer under "InstantiateCollectedCoins" every 3.5 s
  // (a name no operation answers to, so coins do not come back) and the
  // speed-up timer every 20 s.
  void ResumeInvoking();
};

#pragma once
// The spawner of energy cans (every 5 s) and repair kits (every 20 s), at
// any spawn point. In the online race the master draws the lane and shares
// it; the two items share one hand-over key. Once the run stops, energy can
// ticks are skipped and the repair kit tick cancels both timers.
//
// Scene data: itemPositions, EnergyCan, FixTheCar; optionally
// StartInstantiateObjects (start delays of the two timers, seconds).
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "population/SpwonItemPositions.h"
#include "platform/state/ProcessState.h"

class EnergySpawnerNew : public engine::Script<EnergySpawnerNew> {
 public:
  engine::Ref<SpwonItemPositions> itemPositions;
  engine::Ref<engine::GameObject> EnergyCan;
  engine::Ref<engine::GameObject> FixTheCar;
  std::vector<float> StartInstantiateObjects{5, 14};

  // Periods of the two timers (s); the other phone of the online race reads
  // them to tell which of the two a shared x belongs to.
  static constexpr float kEnergyCanPeriod = 5;
  static constexpr float kRepairKitPeriod = 20;
  static inline engine::Ref<EnergySpawnerNew> inst;

  EnergySpawnerNew();

  void Start() override;

  // Timer callbacks: the energy can and the repair kit.
  void InstantiateFuleCan();
  void InstantiateFixTheCar();

  // Stopping is done by the run state flag, so there is nothing to stop here.
  void StopInvoking();
  // Registers both timers again as at start.
  void ResumeInvoking();

 private:
  void PlaceAtAnyLane(const engine::GameObject& original, engine::Vector3 eulerAngles);
 private:
  static inline const engine::StaticValues statics_{inst};
};

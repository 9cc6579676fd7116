#pragma once
// The spawner of fuel cans (every 10 s from 6 s) and barrels (every 20 s
// from 32 s) at four fixed x positions, at the spawner's own height. In the
// online race the master draws the position and shares its index with the
// template index. Once the run stops either tick cancels both timers.
//
// Scene data: Fuel_Can_Extra (entry 1 the fuel can, entry 2 the barrel).
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/state/ProcessState.h"

class FuelCanSpawner : public engine::Script<FuelCanSpawner> {
 public:
  std::vector<engine::Ref<engine::GameObject>> Fuel_Can_Extra;
  // Lane x positions, right to left; set before the first frame.
  std::vector<float> spawn_positions_X;

  static inline engine::Ref<FuelCanSpawner> inst;

  FuelCanSpawner();

  void Start() override;

  // Timer callbacks.
  void InstantiateFuleCan();
  void InstantiateBarrelCan();

 private:
  enum class Can { Fuel, Barrel };
  void PlaceCan(Can can);
  static inline const engine::StaticValues statics_{inst};
};

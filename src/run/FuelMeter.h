#pragma once
// A fuel dial turned to a value by a static call; one live dial at a time.
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/state/ProcessState.h"

class FuelMeter : public engine::Script<FuelMeter> {
 public:
  static inline float MinAngle = 225;
  static inline float MaxAngle = -47;
  static inline engine::Ref<FuelMeter> fuelMeter;

  void Start() override { fuelMeter = this; }

  static void ChangeFuelMeterAngle(float value, float min, float max);
  static float GetFuelMeterAngle();
  // Makes `z` the dial's full mark and turns the needle there.
  static void SetFuelMeterAngle(float z);
 private:
  static inline const engine::StaticValues statics_{MinAngle, MaxAngle, fuelMeter};
};

#pragma once
// A speed dial turned to a value by a static call; one live dial at a time.
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/state/ProcessState.h"

class SpeedometerTest : public engine::Script<SpeedometerTest> {
 public:
  static inline float MinAngle = 212;
  static inline float MaxAngle = -42;
  static inline engine::Ref<SpeedometerTest> speedometerTest;

  void Start() override { speedometerTest = this; }

  static void ChangeSpeedometerAngle(float value, float min, float max);
 private:
  static inline const engine::StaticValues statics_{MinAngle, MaxAngle, speedometerTest};
};

#pragma once
// The repair dial. In the online race it also carries the damage rule: past
// 155 degrees it raises the repair alert, at 200 degrees it ends the race
// (through OnlineRepairHooks). Elsewhere it only turns.
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/state/ProcessState.h"

class CarRepareometer : public engine::Script<CarRepareometer> {
 public:
  static inline float MinAngle = 225;
  static inline float MaxAngle = -47;
  static inline engine::Ref<CarRepareometer> carRepareometer;

  void Start() override { carRepareometer = this; }

  static void ChangeCarRepareometerAngle(float value, float min, float max);
  // Needle to 0 degrees and the single-player damage figure to 0.
  static void Reset();
 private:
  static inline const engine::StaticValues statics_{MinAngle, MaxAngle, carRepareometer};
};

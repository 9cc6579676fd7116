#pragma once
// A fill bar showing FixCar_Value out of maxHealth on the image of its object.
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/state/ProcessState.h"

class FixCar_BarScript1 : public engine::Script<FixCar_BarScript1> {
 public:
  engine::Ref<engine::Image> FixCarBar;
  float maxHealth = 100;

  static inline float FixCar_Value = 0;

  void Start() override;
  void Update() override;
 private:
  static inline const engine::StaticValues statics_{FixCar_Value};
};

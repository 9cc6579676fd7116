#pragma once
// A fill bar showing Fuel_Value out of maxHealth on the image of its object.
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/state/ProcessState.h"

class FuelBarScript : public engine::Script<FuelBarScript> {
 public:
  engine::Ref<engine::Image> FuelBar;
  float maxHealth = 100;

  static inline float Fuel_Value = 0;

  void Start() override;
  void Update() override;
 private:
  static inline const engine::StaticValues statics_{Fuel_Value};
};

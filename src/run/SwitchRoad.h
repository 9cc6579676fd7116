#pragma once
// A marker on the single-player road that notes when the road's switch
// trigger (a 2D collider tagged "SwitchRoad") passes it.
#include "platform/routines/MonoBehaviour.h"

class SwitchRoad : public engine::Script<SwitchRoad> {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};

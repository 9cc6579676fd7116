#pragma once
// A marker on the single-player car that notes when the road's switch
// trigger (a 2D collider tagged "SwitchRoad", carried by the transitions of
// the textured road) passes it, and then lets the textured road apply and
// save the surface the distance has earned.
#include "platform/routines/MonoBehaviour.h"

class SwitchRoad : public engine::Script<SwitchRoad> {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};

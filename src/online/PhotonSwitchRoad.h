#pragma once
// On the race car: a road switch (a 2D trigger tagged "SwitchRoad") that
// reaches the car changes the surface by distance.
#include "platform/routines/MonoBehaviour.h"

class PhotonSwitchRoad : public engine::Script<PhotonSwitchRoad> {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};

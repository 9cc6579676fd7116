#pragma once
// A 2D physics car on the input axes: forward force, steering that scales
// with speed, and a sideways force that damps drifting.
//
// Scene data: acceleration, steering. The object carries a Rigidbody2D.
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody.h"

class carController : public engine::Script<carController> {
 public:
  float acceleration = 0;
  float steering = 0;
  engine::Ref<engine::Rigidbody2D> rb;

  void Start() override;
  void FixedUpdate() override;
};

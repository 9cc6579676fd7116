#pragma once
// A wall past the end of the visible road: whatever enters it or runs into
// it is destroyed.
#include "platform/routines/MonoBehaviour.h"

class Wall_Destroyer : public engine::Script<Wall_Destroyer> {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(engine::Collision& collision) override;
};

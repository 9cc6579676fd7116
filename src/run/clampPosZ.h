#pragma once
// Drags its object's z with the mouse and keeps it between two values.
//
// Scene data: zValues_x, zValues_y; optionally dragSpeed.
#include "platform/core/Math.h"
#include "platform/routines/MonoBehaviour.h"

class clampPosZ : public engine::Script<clampPosZ> {
 public:
  float dragSpeed = 1;
  float zValues_x = 0;
  float zValues_y = 0;

  void Update() override;

 private:
  engine::Vector3 mousePosition_;
};

#pragma once
// Spins its object about its y axis at 100 degrees per second of game time
// (a decoration: the plane of the road shows no y turn).
//
// Scene data: none; `angle` starts from the object's own angles.
#include "platform/core/Math.h"
#include "platform/routines/MonoBehaviour.h"

class Rotate : public engine::Script<Rotate> {
 public:
  engine::Vector3 angle;

  void Start() override;
  void Update() override;
};

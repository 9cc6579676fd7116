#pragma once
// A swipe lane-step mover: a swipe to the left or right flies the object one
// lane (1.75 units) that way, unless it is already at the outer lane.
//
// Scene data: flightDuration (optional).
#include <string>

#include "platform/core/Math.h"
#include "platform/routines/MonoBehaviour.h"

class SmoothMoveSwipe : public engine::Script<SmoothMoveSwipe> {
 public:
  float flightDuration = 0.1f;

  void Update() override;

 private:
  engine::Routine Fly(std::string direction);
  engine::Vector2 swipeStart_;
};

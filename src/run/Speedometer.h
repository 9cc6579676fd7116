#pragma once
// The labelled speed dial: 0 to 200 over 250 degrees, from 230 down to -20.
#include "run/LabelledNeedleDial.h"

class Speedometer : public LabelledNeedleDial<Speedometer> {
 public:
  static constexpr float ZERO_SPEED_ANGLE = 230;
  static constexpr float MAX_SPEED_ANGLE = -20;
  static constexpr float kSpeedMax = 200;
};

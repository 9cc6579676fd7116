#pragma once
// The labelled fuel dial: 0 to 100, with both ends at 100 degrees, so the
// labels and the needle all stand at 100 degrees.
#include "run/LabelledNeedleDial.h"

class Fuelometer : public LabelledNeedleDial<Fuelometer> {
 public:
  static constexpr float ZERO_SPEED_ANGLE = 100;
  static constexpr float MAX_SPEED_ANGLE = 100;
  static constexpr float kSpeedMax = 100;
};

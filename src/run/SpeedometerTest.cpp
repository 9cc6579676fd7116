/*
 * Turns the dial that Start last registered, so Start must run before the call.
 */
#include "run/SpeedometerTest.h"

#include "platform/core/Transform.h"
#include "run/AngleLerp.h"

void SpeedometerTest::ChangeSpeedometerAngle(float value, float min, float max) {
  speedometerTest->transform().SetEulerAngles({0, 0, DialAngle(MinAngle, MaxAngle, value, min, max)});
}

/*
 * Static calls reach the dial through the reference set in Start, so a dial must have started
 * before them.
 */
#include "run/FuelMeter.h"

#include "platform/core/Transform.h"
#include "run/AngleLerp.h"

void FuelMeter::ChangeFuelMeterAngle(float value, float min, float max) {
  fuelMeter->transform().SetEulerAngles({0, 0, DialAngle(MinAngle, MaxAngle, value, min, max)});
}

float FuelMeter::GetFuelMeterAngle() { return fuelMeter->transform().eulerAngles().z; }

void FuelMeter::SetFuelMeterAngle(float z) {
  // Later ChangeFuelMeterAngle calls use this new end.
  MaxAngle = z;
  fuelMeter->transform().SetEulerAngles({0, 0, z});
}

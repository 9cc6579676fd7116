/*
 * Keeps its own running angles and writes them back each frame; 0.02 s adds 2 degrees.
 */
#include "population/Rotate.h"

#include "platform/core/Transform.h"
#include "platform/time/Time.h"

using namespace engine;

namespace {
constexpr float kDegreesPerSecond = 100;
}

void Rotate::Start() { angle = transform().eulerAngles(); }

void Rotate::Update() {
  angle.y += Time::deltaTime() * kDegreesPerSecond;
  transform().SetEulerAngles(angle);
}

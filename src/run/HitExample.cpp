#include "run/HitExample.h"

#include "platform/random/Random.h"
#include "platform/tween/TransformTweens.h"
#include "run/TestMovement.h"
#include "run/testmovecar.h"

using namespace engine;

namespace {
// Either neighbour of a middle lane, each with probability one half.
int EitherOf(int a, int b) { return Random::Range(0, 2) == 0 ? a : b; }
}  // namespace

void HitExample::Start() {
  inst = this;
  for (auto& p : particles) p->Stop();
}

void HitExample::PlayParticles() {
  for (auto& p : particles) p->Play();
}

void HitExample::CollideWithSlipperyMaterial() {
  DOShakeRotation(MainPlayer->transform, duration2, Vector3{0, 0, strength2}, viberation2, ransdom2, true);
  PlayParticles();
  StartCoroutine(PushIntoNextLane(duration2));
}

Routine HitExample::PushIntoNextLane(float delay) {
  co_await WaitForSeconds(delay);
  const std::vector<bool>& ways = testmovecar::inst->Ways;
  auto moveTo = [&](int marker) {
    DOMove(MainPlayer->transform, WaysObject.at(static_cast<size_t>(marker))->transform.position(), MoveDuration);
  };
  if (ways.at(4) && TestMovement::inst->FourWayes) moveTo(3);
  // On three lanes lane 3 is the leftmost, and lane 4's markers lie on it
  // again: its one neighbour is the middle lane.
  if (!TestMovement::inst->FourWayes && (ways.at(2) || ways.at(3))) {
    moveTo(1);
    co_return;
  }
  if (ways.at(0)) {
    moveTo(1);
  } else if (ways.at(3)) {
    moveTo(2);
  } else if (ways.at(1)) {
    moveTo(EitherOf(0, 2));
  } else if (ways.at(2)) {
    moveTo(EitherOf(1, 3));
  }
}

void HitExample::CollideWithObsticalsMaterial() {
  DOShakePosition(MainPlayer->transform, SP_duration, SP_strength, SP_viberation, SP_ransdom, false);
  PlayParticles();
}

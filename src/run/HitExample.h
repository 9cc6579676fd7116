#pragma once
// The lane markers of the run and the car's reactions to what it drives
// over: on oil a shake of its rotation, particles, and a push into a
// neighbouring lane; on an obstacle a shake of its position.
//
// Scene data: particles, MainPlayer (the player's car), WaysObject (one
// marker per lane position, index 0 the rightmost lane, growing to the
// left); optionally the shake settings below.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"
#include "platform/state/ProcessState.h"

class HitExample : public engine::Script<HitExample> {
 public:
  std::vector<engine::Ref<engine::ParticleSystem>> particles;
  float strength = 0;
  float ransdom = 0;
  int viberation = 0;
  float duration = 0.8f;
  engine::Ref<engine::GameObject> MainPlayer;
  std::vector<engine::Ref<engine::GameObject>> WaysObject;
  // Duration of the push into the next lane (s).
  float MoveDuration = 0.6f;
  // The oil shake.
  float strength2 = 0;
  float ransdom2 = 0;
  int viberation2 = 0;
  float duration2 = 0.8f;
  // The obstacle shake.
  float SP_duration = 0;
  float SP_strength = 0;
  int SP_viberation = 0;
  float SP_ransdom = 0;

  static inline engine::Ref<HitExample> inst;

  void Start() override;

  void CollideWithSlipperyMaterial();
  void CollideWithObsticalsMaterial();

 private:
  engine::Routine PushIntoNextLane(float delay);
  void PlayParticles();
 private:
  static inline const engine::StaticValues statics_{inst};
};

#pragma once
// A one-off transition piece that scrolls down once and is then hidden.
//
// Scene data: Background1 (entry 0 is the piece), movementSpeed,
// Target1_Background1, roads (entry 0 is the "moving" flag, true from the
// scene).
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/state/ProcessState.h"

class TransitionRoadMovement : public engine::Script<TransitionRoadMovement> {
 public:
  std::vector<engine::Ref<engine::GameObject>> Background1;
  float movementSpeed = 0;
  engine::Ref<engine::GameObject> Target1_Background1;
  std::vector<bool> roads;

  static inline engine::Ref<TransitionRoadMovement> inst;

  void Awake() override { inst = this; }
  void FixedUpdate() override;
 private:
  static inline const engine::StaticValues statics_{inst};
};

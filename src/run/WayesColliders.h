#pragma once
// Marks the object holding the lane volumes of the run.
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/state/ProcessState.h"

class WayesColliders : public engine::Script<WayesColliders> {
 public:
  static inline engine::Ref<WayesColliders> inst;

  void Awake() override { inst = this; }
 private:
  static inline const engine::StaticValues statics_{inst};
};

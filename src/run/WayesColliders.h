#pragma once
// Marks the object holding the lane volumes of the run.
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"

class WayesColliders : public engine::Script<WayesColliders> {
 public:
  static inline engine::Ref<WayesColliders> inst;

  void Awake() override { inst = this; }
};

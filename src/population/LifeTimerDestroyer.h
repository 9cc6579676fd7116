#pragma once
// A container of road items (a coin shape): once it has no children left it
// removes itself.
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/state/ProcessState.h"

class LifeTimerDestroyer : public engine::Script<LifeTimerDestroyer> {
 public:
  static inline engine::Ref<LifeTimerDestroyer> inst;

  void Awake() override;
  void Update() override;
  // Removes the container at once.
  void DestoyObject();
 private:
  static inline const engine::StaticValues statics_{inst};
};

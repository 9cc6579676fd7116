#pragma once
// The selected driver's animated figure on the game-over panel: shows the
// figure of the stored driver index; the others stay as the scene set them.
//
// Scene data: DriverGameOver (one figure per driver index).
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/state/ProcessState.h"

class NewSelectGameOverSpineCharachter : public engine::Script<NewSelectGameOverSpineCharachter> {
 public:
  std::vector<engine::Ref<engine::GameObject>> DriverGameOver;

  static inline int PlayerSelectedDriver = 0;

  void Start() override;
 private:
  static inline const engine::StaticValues statics_{PlayerSelectedDriver};
};

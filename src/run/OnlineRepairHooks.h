#pragma once
// Where the repair dial reaches the online race's scene manager
// (Photon_SceneManager). The online subsystem fills these when its race
// scene starts; until then they are empty and the dial only turns.
//   AlertForNewFixCar(bool): raise (true) or clear (false) the repair alert.
//   GameOverForNewFixCar(): end the online run on too much damage.
#include <functional>

#include "platform/state/ProcessState.h"

struct OnlineRepairHooks {
  static inline std::function<void(bool)> AlertForNewFixCar;
  static inline std::function<void()> GameOverForNewFixCar;
 private:
  static inline const engine::StaticValues statics_{AlertForNewFixCar, GameOverForNewFixCar};
};

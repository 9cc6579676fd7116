#pragma once
// The race's start points (index 0 the master's, 1 the other phone's) and
// the routines that leave the room service and return to the main menu.
// They disconnect, wait until the service reports no connection (at most a
// few seconds: a lost server never answers), then load "MainMenu".
//
// Scene data: SpownPoints.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/state/ProcessState.h"

class PhotonPlayerGameSetup : public engine::Script<PhotonPlayerGameSetup> {
 public:
  std::vector<engine::Ref<engine::GameObject>> SpownPoints;

  static inline engine::Ref<PhotonPlayerGameSetup> photonPlayerGameSetup;

  void OnEnable() override;
  void DisconnectPlayer();
  void HomeButton_DisconnectPlayer();

 private:
  engine::Routine DisconnectAndLoad();
  engine::Routine HomeButton_DisconnectAndLoad();
  static inline const engine::StaticValues statics_{photonPlayerGameSetup};
};

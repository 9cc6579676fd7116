#pragma once
// Keeps one live instance: a newer one replaces the older one's object. It
// sends nothing; the opponent's name travels with its score.
#include "platform/core/Ref.h"
#include "platform/rooms/NetworkView.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/state/ProcessState.h"

class PhotonSharePlayerName : public engine::Script<PhotonSharePlayerName> {
 public:
  engine::Ref<engine::NetworkView> PV;
  static inline engine::Ref<PhotonSharePlayerName> inst;

  void Start() override;

 private:
  static inline const engine::StaticValues statics_{inst};
};

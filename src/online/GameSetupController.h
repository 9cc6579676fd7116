#pragma once
// Placed in the online race: each phone creates its own networked car from
// "PhotonPrefabs/PhotonPlayer" at the origin, unturned.
#include "platform/routines/MonoBehaviour.h"

class GameSetupController : public engine::Script<GameSetupController> {
 public:
  static constexpr const char* kPlayerTemplate = "PhotonPrefabs/PhotonPlayer";
  void Start() override;
};

#pragma once
// Starts the online race on this phone. At creation it clears what an
// earlier race in this process left (the hand-over keys, a speed-up's time
// scale, the steering and the race's figures) and hands the spawners and
// the repair dial their online hooks; before the first frame it creates
// this phone's networked "PhotonPlayer" and "PhotonEnimeyCars" objects.
#include "platform/routines/MonoBehaviour.h"

class MultiplayerGameController : public engine::Script<MultiplayerGameController> {
 public:
  void Awake() override;
  void Start() override;
};

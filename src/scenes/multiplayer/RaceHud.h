#pragma once
// The race's screen: distance, money, the energy meter with its alert, the
// speed and repair dials, the steering buttons, the pause menu and the
// game-over panel with both scores and the result.
#include "platform/core/GameObject.h"

class CarGameObjectHolder;
class Photon_ButtonManager;
class Photon_SceneManager;
class Photon_ScoreManager;

namespace scenes::race_hud {

struct Parts {
  CarGameObjectHolder* holder;
  Photon_SceneManager* scene;
  Photon_ScoreManager* score;
  Photon_ButtonManager* buttons;
};

// Builds the canvas and wires the parts' fields.
void Build(const Parts& parts);

}  // namespace scenes::race_hud

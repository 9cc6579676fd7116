#pragma once
// The parts of the run scene, built in order by NewGamePlayScene.cpp; each
// builder wires the fields of the components it creates.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

class HitExample;

namespace scenes::run_parts {

struct Lanes {
  std::vector<engine::Ref<engine::GameObject>> markers;      // the player's lane targets and limits
  std::vector<engine::Ref<engine::GameObject>> tracks;       // traffic lanes with their volumes
  std::vector<engine::Ref<engine::GameObject>> spawnPoints;  // where traffic and items appear
  std::vector<engine::Ref<engine::GameObject>> cameraWayPoints;
  std::vector<engine::Ref<engine::GameObject>> sideWalls;
  engine::Ref<HitExample> hitExample;
};

struct Hud {
  engine::Ref<engine::GameObject> pauseButton;
  engine::Ref<engine::GameObject> inRunDisplay;  // hidden at game over
  engine::Ref<engine::GameObject> continuePanel;
  engine::Ref<engine::GameObject> gameOverPanel;
};

engine::Camera* BuildCamera();
Lanes BuildLanes();
void BuildRoad(engine::Camera& camera, const Lanes& lanes);
Hud BuildHud();
void BuildPlayerCar(engine::Camera& camera, const Lanes& lanes, const Hud& hud, engine::GameObject& gameOverWall);
engine::GameObject* BuildZonesAndWalls();

}  // namespace scenes::run_parts

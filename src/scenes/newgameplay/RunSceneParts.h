#pragma once
// The parts of the run scene, built in order by NewGamePlayScene.cpp; each
// builder wires the fields of the components it creates.
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

class ButtonManager;
class HitExample;
class testmovecar;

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
  engine::Ref<ButtonManager> buttons;  // the run's buttons; its sounds are the car's
};

engine::Camera* BuildCamera();
Lanes BuildLanes();
void BuildRoad(engine::Camera& camera, const Lanes& lanes);
Hud BuildHud();
void BuildPlayerCar(engine::Camera& camera, const Lanes& lanes, const Hud& hud, engine::GameObject& gameOverWall);
// Hands the car's engine, music and traffic sounds to the run's buttons.
void ConnectRunSounds(const Hud& hud, const testmovecar& car);
engine::GameObject* BuildZonesAndWalls();
// Keys of the fixed labels under the run's canvas.
void LocaliseRunLabels(engine::GameObject& canvas);
// The traffic, items and their spawners, and the walls that clear the road.
void BuildPopulation(const Lanes& lanes, engine::GameObject& gameOverWall);
// Pictures of the traffic and items, for the scene's preload.
std::vector<std::string> PopulationPictures();

}  // namespace scenes::run_parts

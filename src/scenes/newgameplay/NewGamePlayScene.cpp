/*
 * Assembles the single-player run from the part builders and lists the pictures fetched before it
 * loads. BuildSinglePlayerRun holds the sequence: camera and lanes come first, the plan's road
 * callback then receives both, and the population, display and car follow, each taking objects
 * made by earlier steps. BuildNewGamePlayScene runs it with default lane and traffic plans and
 * BuildRoad as the callback.
 */
#include "scenes/newgameplay/NewGamePlayScene.h"

#include "platform/physics/Colliders3D.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "prefs/Keys.h"
#include "run/testmovecar.h"
#include "scenes/kit/AdController.h"
#include "scenes/kit/SocialServices.h"
#include "scenes/kit/Localise.h"
#include "scenes/kit/SceneKit.h"
#include "scenes/newgameplay/RunLayers.h"
#include "scenes/newgameplay/RunLayout.h"
#include "scenes/newgameplay/RunSceneParts.h"

namespace scenes {

using namespace engine;
namespace layout = run_layout;

namespace run_parts {

Camera* BuildCamera() {
  GameObject* go = GameObject::Create("Main Camera");
  go->SetTag("MainCamera");
  go->transform.localPosition = {0, 0, -10};
  auto* camera = go->AddComponent<Camera>();
  camera->orthographicSize = 9;
  return camera;
}

void BuildScreenZone() {
  GameObject* zone = kit::TriggerBox("OnScreenZone", "InOrOutTheScreen", nullptr, {0, 0, 0}, layout::kScreenZone);
  zone->GetComponent<BoxCollider>()->layer = run_layers::ScreenZone;
}

GameObject* BuildZonesAndWalls() {
  BuildScreenZone();
  GameObject* wall = kit::TriggerBox("GameOverWall", "Untagged", nullptr, {0, layout::kGameOverWallY, 0},
                                     {layout::kScreenZone.x, 1});
  // Stays inactive at first. BuildPopulation gives it the component that clears the road, and
  // BuildPlayerCar hands it to the car's testmovecar.
  wall->SetActive(false);
  return wall;
}

void BuildSinglePlayerRun(const SinglePlayerRunPlan& plan) {
  kit::EnsureAdController();
  kit::EnsureSocialServices();
  kit::AddLocalisation();
  Camera* camera = BuildCamera();
  Lanes lanes = BuildLanes(plan.lanes);
  plan.buildRoad(*camera, lanes);
  GameObject* gameOverWall = BuildZonesAndWalls();
  BuildPopulation(lanes, *gameOverWall, plan.traffic);
  Hud hud = BuildHud();
  BuildPlayerCar(*camera, lanes, hud, *gameOverWall);
  // Has to follow BuildPlayerCar: the car is looked up by the "Player" tag set in CarFrame, and
  // its testmovecar is added there.
  ConnectRunSounds(hud, *GameObject::FindWithTag("Player")->GetComponent<testmovecar>());
  LocaliseRunLabels(*GameObject::Find("GameCanvas"));
}

}  // namespace run_parts

void BuildNewGamePlayScene() {
  run_parts::BuildSinglePlayerRun({{}, {}, [](Camera& camera, const run_parts::Lanes& lanes) {
                                     run_parts::BuildRoad(camera, lanes);
                                   }});
}

std::vector<std::string> NewGamePlayPictures() {
  // With no stored progress the index falls back to 0. The road's pictures come first, then those
  // of traffic and items.
  std::vector<std::string> pictures = run_parts::RoadPictures(PlayerPrefs::GetInt(prefs::keys::CurrentRoad, 0));
  for (const std::string& picture : run_parts::PopulationPictures()) pictures.push_back(picture);
  return pictures;
}

}  // namespace scenes

/*
 * Makes the inverse mode out of the shared single-player run by filling in a plan: the lanes, the
 * traffic's direction and a road builder of its own.
 */
#include "scenes/gamemode1inverse/GameMode1InverseScene.h"

#include "platform/core/GameObject.h"
#include "run/SwitchRoad.h"
#include "scenes/gamemode1inverse/TexturedRoad.h"
#include "scenes/kit/SceneKit.h"
#include "scenes/newgameplay/NewGamePlayScene.h"
#include "scenes/newgameplay/RunSceneParts.h"

namespace scenes {

using namespace engine;

void BuildGameMode1InverseScene() {
  run_parts::SinglePlayerRunPlan plan;
  plan.lanes.startsOnFourLanes = true;
  plan.traffic.way = run_parts::TrafficWay::PlayersWay;
  // Asked only after the four-lane start is set, so the spacing comes from the finished lane plan.
  plan.traffic.laneSpacing = plan.lanes.laneSpacing();
  // The lane plan is captured by value, so the builder does not depend on this function's local
  // plan.
  plan.buildRoad = [layout = plan.lanes](Camera& camera, const run_parts::Lanes& lanes) {
    textured_road::Build(camera, lanes, layout);
  };
  run_parts::BuildSinglePlayerRun(plan);
  // The car meets the surface gates.
  GameObject::FindWithTag("Player")->AddComponent<SwitchRoad>();
}

std::vector<std::string> GameMode1InversePictures() {
  std::vector<std::string> pictures = textured_road::Pictures();
  for (const std::string& picture : run_parts::PopulationPictures()) pictures.push_back(picture);
  return pictures;
}

}  // namespace scenes

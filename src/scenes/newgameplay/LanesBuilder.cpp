// The lanes of the run: the player's lane markers, the traffic lanes with
// their lane volumes, the spawn points, the camera way points and the walls
// along the road's edges. The road re-places them for three or four lanes.
#include <string>

#include "platform/physics/Colliders3D.h"
#include "run/HitExample.h"
#include "scenes/kit/SceneKit.h"
#include "scenes/newgameplay/RunLayers.h"
#include "scenes/newgameplay/RunLayout.h"
#include "scenes/newgameplay/RunSceneParts.h"

namespace scenes::run_parts {

using namespace engine;
namespace layout = run_layout;

namespace {

GameObject* Group(const std::string& name, Vector3 at) {
  GameObject* go = GameObject::Create(name);
  go->transform.localPosition = at;
  return go;
}

// A traffic lane: the player's car reads "Way<n>", traffic cars "Track<n>".
void AddLaneVolumes(GameObject& lane, int number) {
  const Vector2 size{layout::kLaneVolumeWidth, layout::kLaneVolumeHeight};
  const auto volume = [&](const std::string& name, run_layers::Layer layer) {
    kit::TriggerBox(name, name, &lane.transform, {}, size)->GetComponent<BoxCollider>()->layer = layer;
  };
  volume("Way" + std::to_string(number), run_layers::PlayerLanes);
  volume("Track" + std::to_string(number), run_layers::TrafficLanes);
}

GameObject* SideWall(const std::string& name, Transform& parent) {
  GameObject* wall = GameObject::Create(name, &parent);
  wall->SetTag("CAN_ColumnWall");
  wall->AddComponent<BoxCollider>()->size = {layout::kWallWidth, layout::kLaneVolumeHeight, 1};
  return wall;
}

}  // namespace

Lanes BuildLanes(const LaneLayout& plan) {
  run_layers::ApplyRules();
  const auto& startX = plan.startsOnFourLanes ? plan.fourLaneX : plan.threeLaneX;
  Lanes lanes;
  GameObject* markers = Group("LaneMarkers", {0, layout::kCarRestY, 0});
  for (int j = 0; j < layout::kPositions; ++j) {
    GameObject* marker = GameObject::Create("Marker" + std::to_string(j), &markers->transform);
    marker->transform.localPosition = {startX[static_cast<size_t>(j)], 0, 0};
    lanes.markers.push_back(marker);
  }

  GameObject* tracks = Group("Tracks", {});
  for (int j = 0; j < layout::kTrafficLanes; ++j) {
    GameObject* lane = GameObject::Create("Lane" + std::to_string(j + 1), &tracks->transform);
    lane->transform.localPosition = {startX[static_cast<size_t>(j)], 0, 0};
    AddLaneVolumes(*lane, j + 1);
    lanes.tracks.push_back(lane);
  }
  GameObject* parked = GameObject::Create("Lane5", &tracks->transform);
  parked->transform.localPosition = {layout::kParkedLaneX, 0, 0};
  AddLaneVolumes(*parked, 5);

  GameObject* spawns = Group("SpawnPoints", {0, layout::kSpawnY, 0});
  for (int j = 0; j < layout::kTrafficLanes; ++j) {
    GameObject* point = GameObject::Create("SpawnPoint" + std::to_string(j), &spawns->transform);
    point->transform.localPosition = {startX[static_cast<size_t>(j)], 0, 0};
    lanes.spawnPoints.push_back(point);
  }

  // The camera stays centred on the road: every way point is at x 0.
  GameObject* wayPoints = Group("CameraWayPoints", {});
  for (int j = 0; j < layout::kPositions; ++j) {
    lanes.cameraWayPoints.push_back(GameObject::Create("CameraWayPoint" + std::to_string(j), &wayPoints->transform));
  }

  GameObject* walls = Group("RoadWalls", {});
  lanes.sideWalls = {SideWall("RightWall", walls->transform), SideWall("LeftWall", walls->transform)};
  const float wallX = plan.startsOnFourLanes ? layout::kFourLaneWallX : layout::kThreeLaneWallX;
  lanes.sideWalls[0]->transform.localPosition = {wallX, 0, 0};
  lanes.sideWalls[1]->transform.localPosition = {-wallX, 0, 0};

  auto* hit = markers->AddComponent<HitExample>();
  hit->WaysObject = lanes.markers;
  // Oil: a firm twist of the car that settles; the push follows it.
  hit->strength2 = 30;
  hit->viberation2 = 12;
  hit->ransdom2 = 60;
  hit->duration2 = 0.8f;
  hit->SP_duration = 0.4f;
  hit->SP_strength = 0.25f;
  hit->SP_viberation = 14;
  hit->SP_ransdom = 90;
  lanes.hitExample = hit;
  return lanes;
}

}  // namespace scenes::run_parts

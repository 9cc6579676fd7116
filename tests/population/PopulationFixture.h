#pragma once
// Small road scenes for the population's tests, through the real engine at
// 1/60 s frames (helpers and the clean-up of run/RunFixture.h).
//
// The road here stands still unless a test sets its speed. Four spawn points
// sit at x = 3, 1, -1, -3 (y 14), lanes 1 to 4 at the same x with their lane
// volumes "Way1".."Way4" and "Track1".."Track4", so a position names its
// lane on either layout.
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/physics/Colliders3D.h"
#include "platform/physics/Rigidbody.h"
#include "population/EnimyScript.h"
#include "population/OilSpotMovement.h"
#include "population/OnlineSpawns.h"
#include "population/OtherTracksAvilability.h"
#include "population/PopulationTags.h"
#include "population/SpwonItemPositions.h"
#include "population/WhichTrachTheCarIn.h"
#include "prefs/Consts.h"
#include "prefs/Keys.h"
#include "run/RunFixture.h"

namespace population_test {

using namespace run_test;
namespace keys = prefs::keys;

inline constexpr float kLaneX[] = {3, 1, -1, -3};
inline constexpr float kSpawnY = 14;
inline constexpr float kLaneSpacing = 2;

// The road (standing still, three lanes) and the spawn points.
inline SpwonItemPositions* BuildRoadAndSpawnPoints() {
  GameObject* camera = GameObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  BuildRoad(camera->AddComponent<Camera>(), 0);
  auto* points = GameObject::Create("SpawnPoints")->AddComponent<SpwonItemPositions>();
  for (int lane = 0; lane < 4; ++lane) {
    GameObject* point = GameObject::Create("SpawnPoint" + std::to_string(lane));
    point->transform.localPosition = {kLaneX[lane], kSpawnY, 0};
    points->SpwonPositions.push_back(point);
  }
  return points;
}

// Lane volumes of lanes 1 to 4, tall enough for the whole test road.
inline void BuildLaneVolumes() {
  for (int lane = 0; lane < 4; ++lane) {
    const std::string n = std::to_string(lane + 1);
    Box("Way" + n, "Way" + n, {kLaneX[lane], 0, 0}, {0.4f, 60, 1}, true);
    Box("Track" + n, "Track" + n, {kLaneX[lane], 0, 0}, {0.4f, 60, 1}, true);
  }
}

// The visible road: a trigger over the box from `min` to `max`.
inline GameObject* OnScreenZone(Vector2 min, Vector2 max) {
  return Box("OnScreenZone", population_tags::OnScreenZone, {(min.x + max.x) / 2, (min.y + max.y) / 2, 0},
             {max.x - min.x, max.y - min.y, 1}, true);
}

// A template or object carrying only a tag (what a spawner places).
inline GameObject* Tagged(const std::string& name, const std::string& tag, bool asTemplate = true) {
  GameObject* go = asTemplate ? GameObject::CreateTemplate(name) : GameObject::Create(name);
  go->SetTag(tag);
  return go;
}

// A road item as the run's templates make it: a kinematic body, a trigger
// and its movement; obstacles are solid as well.
inline GameObject* RoadItem(const std::string& tag, Vector3 at) {
  GameObject* go = GameObject::Create(tag);
  go->SetTag(tag);
  go->transform.localPosition = at;
  go->AddComponent<Rigidbody>()->isKinematic = true;
  auto* trigger = go->AddComponent<BoxCollider>();
  trigger->size = {0.8f, 0.8f, 1};
  trigger->isTrigger = true;
  if (tag == run_tags::Obstacles) go->AddComponent<BoxCollider>()->size = {0.8f, 0.8f, 1};
  go->AddComponent<OilSpotMovement>();
  return go;
}

struct CarOptions {
  int speed = 0;  // its own speed (the template's range is this one value)
  bool withSensors = true;
};

// A traffic car as the run's templates make it: a body, a capsule 1 wide and
// 2 long, its lane reader and its three sensors reaching 3 ahead (down) of
// its front, in its lane and the lanes on either side.
inline GameObject* TrafficCar(Vector3 at, CarOptions options = {}) {
  // As a copy of a template: the car wakes once its fields are set.
  World::BuildScope build;
  GameObject* car = GameObject::Create("TrafficCar");
  car->SetTag(run_tags::TrafficCar);
  car->transform.localPosition = at;
  car->AddComponent<Rigidbody>()->constraints = RigidbodyConstraints::FreezeRotation;
  auto* capsule = car->AddComponent<CapsuleCollider>();
  capsule->radius = 0.5f;
  capsule->height = 2;
  auto* script = car->AddComponent<EnimyScript>();
  script->MinSpeed = options.speed;
  script->MaxSpeed = options.speed + 1;
  script->HittedObjects.resize(3);
  car->AddComponent<WhichTrachTheCarIn>();
  if (!options.withSensors) return car;
  GameObject* sensors = GameObject::Create("Sensors", &car->transform);
  const float xs[] = {kLaneSpacing, 0, -kLaneSpacing};
  for (int i = 0; i < 3; ++i) {
    GameObject* sensor = GameObject::Create("Traks (" + std::to_string(i + 1) + ")", &sensors->transform);
    sensor->transform.localPosition = {xs[i], -2.5f, 0};
    auto* box = sensor->AddComponent<BoxCollider>();
    box->size = {1, 3, 1};
    box->isTrigger = true;
    sensor->AddComponent<OtherTracksAvilability>();
  }
  return car;
}

inline int CountTagged(const std::string& tag) {
  return static_cast<int>(GameObject::FindGameObjectsWithTag(tag).size());
}

// Loads a scene built by `build` under `name` (at the end of the first
// frame) and lets every part start (in the second).
template <class Build>
void LoadScene(const std::string& name, Build build) {
  SceneManager::Register(name, build);
  SceneManager::LoadScene(name);
  Frames(2);
}

inline void SetDriving() { PlayerPrefs::SetString(keys::IsGameOverHappened, prefs::kFalse); }

// The messages a master phone sends, as the online race's controller would
// get them: the arguments in order.
class RecordedMessages : public engine::Script<RecordedMessages>, public SharedSpawnMessages {
 public:
  std::vector<std::vector<float>> sent;
  void Call_RPC_SetEnimeyCarPositions(float x, int car) override { sent.push_back({x, float(car)}); }
  void Call_RPC_SetEnimeyCarPositionsTWO(float x, int car, float x2) override { sent.push_back({x, float(car), x2}); }
  void Call_RPC_SetCollectedCoinsAndSpeedUpPositions(float x) override { sent.push_back({x}); }
  void Call_RPC_SetObstaclesPositions(float x, int i) override { sent.push_back({x, float(i)}); }
  void Call_RPC_SetFixAndEnergyPositions(float x) override { sent.push_back({x}); }
  void Call_RPC_SetFulePositions(int lane, int i) override { sent.push_back({float(lane), float(i)}); }
  void Call_RPC_SetBarrelCanPositions(int lane, int i) override { sent.push_back({float(lane), float(i)}); }
};

// Makes this phone the online race's master, sending to a recorder.
inline RecordedMessages* BecomeMaster() {
  auto* messages = GameObject::Create("Messages")->AddComponent<RecordedMessages>();
  OnlineSpawns::IsMaster = [] { return true; };
  OnlineSpawns::Messages = messages;
  return messages;
}

// Spawner tests leave this phone outside any online race.
class SpawnerTest : public RunTest {
 protected:
  void TearDown() override {
    OnlineSpawns::IsMaster = nullptr;
    OnlineSpawns::Messages = nullptr;
    RunTest::TearDown();
  }
};

}  // namespace population_test

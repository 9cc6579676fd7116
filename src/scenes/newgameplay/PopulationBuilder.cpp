// What the road brings: the traffic car templates with their sensors and
// honk zones, the coins and coin shapes, speed-ups, obstacles and oil spots,
// the spawners that place them at the spawn points, the honks, and the
// walls that clear the road. The single-player run has no energy or fuel
// cans: its car has no energy meter to fill (the online race brings them).
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Colliders3D.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"
#include "population/BeepCarCSound.h"
#include "population/CarBeepSoundManager.h"
#include "population/EnemyRayCasting.h"
#include "population/Enimey_SpawnerMode2.h"
#include "population/EnimyScript.h"
#include "population/GameOverWall_DestroyEverything.h"
#include "population/LifeTimerDestroyer.h"
#include "population/ObstaclesSpawner.h"
#include "population/OilSpotMovement.h"
#include "population/OtherTracksAvilability.h"
#include "population/Rotate.h"
#include "population/SpawnCollectedCoinsAndPowerups.h"
#include "population/SpwonItemPositions.h"
#include "population/Wall_Destroyer.h"
#include "population/WhichTrachTheCarIn.h"
#include "run/RunTags.h"
#include "scenes/kit/SceneKit.h"
#include "scenes/newgameplay/RunLayers.h"
#include "scenes/newgameplay/RunLayout.h"
#include "scenes/newgameplay/RunSceneParts.h"

namespace scenes::run_parts {

using namespace engine;
namespace layout = run_layout;

namespace {

constexpr int kItemOrder = 5;
constexpr int kTrafficOrder = 15;

// Traffic. Speeds are on top of the road's, which starts at 13 units/s and
// keeps rising, so the challenge grows with the road while heavy vehicles
// stay slow and sports cars come fast. MaxSpeed is excluded from the draw.
// Traffic driving the player's way takes the speed it drives at off the
// road's: slow lorries are overtaken quickly, sports cars keep up longer,
// and none outruns the textured road's steady 12 units/s.
struct SpeedRange {
  int min;
  int max;
};
struct TrafficKind {
  const char* name;
  int picture;  // traffic_car_<picture>
  float width;  // of the body's capsule
  float length;
  float mass;
  SpeedRange oncoming;
  SpeedRange playersWay;
};
constexpr TrafficKind kTraffic[] = {
    {"Sedan", 0, 1.1f, 2.1f, 1.2f, {2, 6}, {-8, -5}},   {"Lorry", 1, 1.2f, 3.5f, 3.0f, {1, 4}, {-5, -2}},
    {"Bus", 2, 1.2f, 3.5f, 3.0f, {1, 3}, {-5, -3}},     {"Van", 3, 1.1f, 2.3f, 1.6f, {2, 5}, {-7, -4}},
    {"Taxi", 4, 1.1f, 2.15f, 1.2f, {3, 7}, {-8, -5}},   {"SportsCar", 5, 1.1f, 2.1f, 1.0f, {5, 9}, {-10, -7}},
};
// Sensors look this far ahead of the car's front, in its own lane and in
// the lanes on either side (the lanes are this far apart in both layouts).
constexpr float kSensorReach = 3;
constexpr float kSensorWidth = 1.0f;
// The honk zones run along the car's sides out to the middle of the
// neighbouring lanes: a player's car passing there honks.
constexpr float kHonkZoneInner = 0.6f;
constexpr float kHonkZoneOuter = 1.9f;

// Traffic and obstacles start coming once the car has glided into its lane
// (3 s) and the player has had a moment to steer: the first reach the car
// at about 6.5 s.
constexpr float kFirstHazard = 5;

// The wall past the bottom of the screen that removes what leaves the road.
constexpr float kBottomWallY = -16;
constexpr Vector2 kBottomWallSize{14, 2};

Rigidbody* KinematicBody(GameObject& go) {
  auto* body = go.AddComponent<Rigidbody>();
  body->isKinematic = true;
  return body;
}

BoxCollider* Box(GameObject& go, Vector2 size, bool trigger) {
  auto* box = go.AddComponent<BoxCollider>();
  box->size = {size.x, size.y, 1};
  box->isTrigger = trigger;
  return box;
}

GameObject* Picture(const std::string& name, Transform& parent, const std::string& folder, const std::string& file,
                    Vector3 at, float scale, int order) {
  return kit::SpriteObject(name, &parent, kit::SpritePath(folder, file), at, Vector3::one() * scale, order);
}

// How a template is drawn so that, once the spawner turns it, the car faces
// the way it drives, its sensors look ahead of it and sensor 1 is towards
// lane 1 (the right): world offsets become local ones.
struct Facing {
  bool turned;       // the spawner turns it half round
  bool drivesDown;   // oncoming: its front is at the bottom of the screen
  float ahead(float distance) const { return local(drivesDown ? -distance : distance); }
  float local(float world) const { return turned ? -world : world; }
  // Pictures face up; a car driving down is shown turned over.
  bool flipPicture() const { return drivesDown != turned; }
};

void AddSensors(GameObject& car, const TrafficKind& kind, const Facing& facing, float laneSpacing) {
  GameObject* sensors = GameObject::Create("Sensors", &car.transform);
  const float y = facing.ahead(kind.length / 2 + kSensorReach / 2);
  const float xs[] = {laneSpacing, 0, -laneSpacing};  // towards lane 1 (right), ahead, away from it
  for (int i = 0; i < 3; ++i) {
    GameObject* sensor = GameObject::Create("Traks (" + std::to_string(i + 1) + ")", &sensors->transform);
    sensor->transform.localPosition = {facing.local(xs[i]), y, 0};
    Box(*sensor, {kSensorWidth, kSensorReach}, true);
    sensor->AddComponent<OtherTracksAvilability>();
  }
}

void AddHonkZones(GameObject& car, const TrafficKind& kind, const Facing& facing) {
  GameObject* flash = Picture("Flash", car.transform, "effects", "spark", {0, facing.ahead(kind.length / 2), 0}, 4,
                              kTrafficOrder + 1);
  auto* light = flash->GetComponent<SpriteRenderer>();
  light->color = {1, 0.95f, 0.6f, 0.9f};
  for (float side : {1.0f, -1.0f}) {
    GameObject* zone = GameObject::Create(side > 0 ? "HonkZoneRight" : "HonkZoneLeft", &car.transform);
    zone->transform.localPosition = {facing.local(side * (kHonkZoneInner + kHonkZoneOuter) / 2), 0, 0};
    Box(*zone, {kHonkZoneOuter - kHonkZoneInner, kind.length}, true)->layer = run_layers::HonkZones;
    zone->AddComponent<BeepCarCSound>()->beepAnimation = light;
  }
}

GameObject* TrafficCarTemplate(const TrafficKind& kind, const TrafficPlan& plan) {
  const Facing facing{plan.spawnerTurn != 0, plan.way == TrafficWay::Oncoming};
  const SpeedRange speed = plan.way == TrafficWay::Oncoming ? kind.oncoming : kind.playersWay;
  GameObject* car = GameObject::CreateTemplate(std::string("TrafficCar_") + kind.name);
  car->SetTag(run_tags::TrafficCar);
  auto* body = car->AddComponent<Rigidbody>();
  body->mass = kind.mass;
  // Nudges from other cars or obstacles must not spin a car out of its lane.
  body->constraints = RigidbodyConstraints::FreezeRotation;
  auto* capsule = car->AddComponent<CapsuleCollider>();
  capsule->radius = kind.width / 2;
  capsule->height = kind.length;
  capsule->layer = run_layers::TrafficBody;  // reads the "Track<n>" lane volumes
  auto* script = car->AddComponent<EnimyScript>();
  script->MinSpeed = speed.min;
  script->MaxSpeed = speed.max;
  script->HittedObjects.resize(3);
  car->AddComponent<WhichTrachTheCarIn>();
  car->AddComponent<EnemyRayCasting>();

  const std::string picture = "traffic_car_" + std::to_string(kind.picture);
  Picture("Body", car->transform, "vehicles", picture, {}, 1, kTrafficOrder)->GetComponent<SpriteRenderer>()->flipY =
      facing.flipPicture();
  GameObject* shadow = Picture("Shadow", car->transform, "effects", "shadow_car",
                               {facing.local(0.12f), facing.local(-0.14f), 0.1f}, 1, kTrafficOrder - 1);
  shadow->transform.localScale = {kind.width / 1.1f, kind.length / 2.1f, 1};
  shadow->GetComponent<SpriteRenderer>()->flipY = facing.flipPicture();
  AddSensors(*car, kind, facing, plan.laneSpacing);
  AddHonkZones(*car, kind, facing);
  return car;
}

// A road item: its picture, a kinematic body (so that it meets other items)
// and its movement.
GameObject* RoadItem(GameObject* go, const char* tag, const std::string& file, float scale) {
  go->SetTag(tag);
  Picture("Picture", go->transform, "items", file, {}, scale, kItemOrder);
  KinematicBody(*go);
  go->AddComponent<OilSpotMovement>();
  return go;
}

GameObject* Coin(GameObject* go) {
  RoadItem(go, run_tags::CollectedCoin, "coin", 1);
  auto* circle = go->AddComponent<SphereCollider>();
  circle->radius = 0.38f;
  circle->isTrigger = true;
  return go;
}

// A coin shape: coins in a pattern under a container that goes once its
// coins are gone. Offsets run up the road from the spawn point and spread at
// most 0.6 to either side, so that in an outer lane a bike (the narrowest
// car) at the drag limit still touches the outermost coin. Coins stand
// apart by more than their width: touching coins remove each other.
GameObject* CoinShapeTemplate(const std::string& name, const std::vector<Vector2>& coins) {
  GameObject* shape = GameObject::CreateTemplate(name);
  shape->AddComponent<LifeTimerDestroyer>();
  for (Vector2 at : coins)
    Coin(GameObject::Create("CollectedCoin", &shape->transform))->transform.localPosition = {at.x, at.y, 0};
  return shape;
}

GameObject* SpeedUpTemplate() {
  GameObject* go = RoadItem(GameObject::CreateTemplate("SpeedUpPowerUps"), run_tags::SpeedUpPowerUps, "speed_up", 1);
  auto* circle = go->AddComponent<SphereCollider>();
  circle->radius = 0.45f;
  circle->isTrigger = true;
  go->AddComponent<Rotate>();
  return go;
}

// An obstacle is solid (the player's car crashes into it, traffic runs it
// over) and carries a trigger of the same size for meeting other items.
GameObject* ObstacleTemplate(const std::string& name, const std::string& file, Vector2 size) {
  GameObject* go = RoadItem(GameObject::CreateTemplate(name), run_tags::Obstacles, file, 1);
  Box(*go, size, false);
  Box(*go, size, true);
  return go;
}

GameObject* OilSpotTemplate(const std::string& name, float scale) {
  GameObject* go = RoadItem(GameObject::CreateTemplate(name), run_tags::OilSpot, "oil_spot", scale);
  Box(*go, Vector2{1.2f, 0.8f} * scale, true);
  return go;
}

GameObject* SpawnerObject(const std::string& name) {
  GameObject* go = GameObject::Create(name);
  go->SetTag(run_tags::Spawner);
  go->transform.localPosition = {0, layout::kSpawnY, 0};
  return go;
}

void BuildTraffic(const Ref<SpwonItemPositions>& points, const TrafficPlan& plan) {
  auto* spawner = SpawnerObject("TrafficSpawner")->AddComponent<Enimey_SpawnerMode2>();
  spawner->itemPositions = points;
  spawner->Cars_Enimey = BuildTrafficTemplates(plan);
  spawner->StartInstantiateObjects = {kFirstHazard, 4, 10};
  BuildHonks();
}

void BuildItems(const Ref<SpwonItemPositions>& points) {
  auto* coins = SpawnerObject("CoinSpawner")->AddComponent<SpawnCollectedCoinsAndPowerups>();
  coins->itemPositions = points;
  coins->CollectedCoins = Coin(GameObject::CreateTemplate("CollectedCoin"));
  coins->CollectedCoinsOtherShapes = {
      CoinShapeTemplate("CoinLine", {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}),
      CoinShapeTemplate("CoinArrow", {{0, 0}, {0.4f, 0.9f}, {-0.4f, 0.9f}, {0.6f, 1.8f}, {-0.6f, 1.8f}}),
      CoinShapeTemplate("CoinZigzag",
                        {{0.45f, 0}, {-0.45f, 0.9f}, {0.45f, 1.8f}, {-0.45f, 2.7f}, {0.45f, 3.6f}, {-0.45f, 4.5f}}),
  };
  coins->SpeedUpPowerups = SpeedUpTemplate();
  coins->StartInstantiateObjects = {3.5f, 7.5f, 5.5f};

  auto* hazards = SpawnerObject("ObstacleSpawner")->AddComponent<ObstaclesSpawner>();
  hazards->itemPositions = points;
  hazards->StartInstantiateObjects = {kFirstHazard};
  hazards->NewObstacles = {
      ObstacleTemplate("Barrier", "obstacle_0", {1.4f, 0.6f}),
      ObstacleTemplate("Cones", "obstacle_1", {1.3f, 0.8f}),
      ObstacleTemplate("RoadworksSign", "obstacle_2", {1.2f, 0.9f}),
      OilSpotTemplate("OilSpot", 1),
      OilSpotTemplate("OilSpotLarge", 1.3f),
  };
}

}  // namespace

std::vector<Ref<GameObject>> BuildTrafficTemplates(const TrafficPlan& plan) {
  run_layers::ApplyRules();
  std::vector<Ref<GameObject>> templates;
  for (const TrafficKind& kind : kTraffic) templates.push_back(TrafficCarTemplate(kind, plan));
  return templates;
}

void BuildHonks() {
  auto* honks = GameObject::Create("CarBeepSounds")->AddComponent<CarBeepSoundManager>();
  for (float volume : {0.7f, 1.0f}) {
    auto* source = GameObject::Create("Honk", &honks->transform())->AddComponent<AudioSource>();
    source->clip = &AudioClip::Of(GameSound::Honk);
    source->volume = volume;
    honks->carBeepSounds.push_back(source);
  }
}

void BuildBottomWall() {
  GameObject* bottom = kit::TriggerBox("BottomWall", "Untagged", nullptr, {0, kBottomWallY, 0}, kBottomWallSize);
  bottom->AddComponent<Wall_Destroyer>();
}

void BuildPopulation(const Lanes& lanes, GameObject& gameOverWall, const TrafficPlan& traffic) {
  auto* points = GameObject::Create("ItemPositions")->AddComponent<SpwonItemPositions>();
  points->SpwonPositions = lanes.spawnPoints;
  BuildTraffic(points, traffic);
  BuildItems(points);

  gameOverWall.AddComponent<GameOverWall_DestroyEverything>();
  BuildBottomWall();
}

std::vector<std::string> PopulationPictures() {
  std::vector<std::string> pictures;
  for (const TrafficKind& kind : kTraffic) {
    pictures.push_back(kit::SpritePath("vehicles", "traffic_car_" + std::to_string(kind.picture)));
  }
  for (const char* item : {"coin", "speed_up", "obstacle_0", "obstacle_1", "obstacle_2", "oil_spot"}) {
    pictures.push_back(kit::SpritePath("items", item));
  }
  pictures.push_back(kit::SpritePath("effects", "shadow_car"));
  return pictures;
}

}  // namespace scenes::run_parts

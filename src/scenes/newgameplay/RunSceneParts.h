#pragma once
// The parts of the run scenes, built in order by each scene's builder
// (NewGamePlay, GameMode1_Inverse and the two-player scenes); each builder
// wires the fields of the components it creates.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "scenes/newgameplay/RunLayout.h"

#include "platform/render/Sprite.h"

class ButtonManager;
class HitExample;
class TestMovement;
class testmovecar;

namespace scenes::run_parts {

// Where the lane positions sit for three and four lanes, and which of the
// two a scene starts on. The single-player run's own are the default.
struct LaneLayout {
  std::array<float, run_layout::kPositions> threeLaneX = run_layout::kThreeLaneX;
  std::array<float, run_layout::kPositions> fourLaneX = run_layout::kFourLaneX;
  bool startsOnFourLanes = false;
  // Distance between neighbouring lane centres (the traffic's side sensors).
  float laneSpacing() const { return fourLaneX[0] - fourLaneX[1]; }
};

// Which way the traffic drives: towards the player (it comes down faster
// than the road) or the player's way (slower than the road, so the player
// overtakes it).
enum class TrafficWay { Oncoming, PlayersWay };

struct TrafficPlan {
  TrafficWay way = TrafficWay::Oncoming;
  // The turn about z, in degrees, that the scene's spawner gives every car
  // it places (0 or 180); the templates are drawn so that a car so turned
  // faces the way it drives and senses what lies ahead of it.
  float spawnerTurn = 0;
  float laneSpacing = LaneLayout{}.laneSpacing();
};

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
Lanes BuildLanes(const LaneLayout& layout = {});
// The ring of road pieces that widens and changes its pictures. With
// `fourLaneOnly` every picture is a four-lane one; `widthScale` squeezes or
// stretches the pictures across to fit the layout's lanes.
struct RoadLook {
  bool fourLaneOnly = false;
  float widthScale = 1;
};
void BuildRoad(engine::Camera& camera, const Lanes& lanes, const LaneLayout& layout = {}, RoadLook look = {});
// The tiles of the road's pictures, for the scene's preloading: the
// four-lane tiles of every picture set and, given the set a three-lane road
// starts on, that set's three-lane and widening tiles (the road widens
// before it changes sets, so the other sets are never seen on three lanes).
std::vector<std::string> RoadPictures(std::optional<int> threeLaneSet);
// The road's mover without pieces of its own: it keeps the pace and the lane
// layout that traffic and items follow. `pictures` are its picture sets (at
// least one: the mover shows them on its pieces, if it has any).
struct RoadPictureSet {
  engine::SpritePtr threeLanes, widening, fourLanes;
};
TestMovement& BuildRoadMover(engine::Camera& camera, const Lanes& lanes, const LaneLayout& layout,
                             const std::vector<RoadPictureSet>& pictures);
Hud BuildHud();
// Drawing order of the players' cars; their riders and effects draw above.
inline constexpr int kCarOrder = 20;
// A player's car without its collider: its picture (none when the path is
// empty), body (tag "Player") and shadow.
engine::GameObject* CarFrame(const std::string& name, const std::string& spritePath, engine::Vector3 at,
                             engine::Vector3 shadowOffset);
// A player's car of picture `carIndex` (a bike for 0 to 4): its body and
// collider (tag "Player"), and its shadow.
engine::GameObject* PlayerCarBody(const std::string& name, int carIndex, engine::Vector3 at);
// The run's car dressed by CarSelectionPlayer as the garage's selection:
// picture, scale, collider, shadow, rider or driver and smoke points.
// Its pictures count kDressedCarScale less per unit than the road's, and
// the car is scaled by it, so the collider trims read in picture units.
inline constexpr float kDressedCarScale = 0.125f;
engine::GameObject* SelectedPlayerCar(const std::string& name, engine::Vector3 at);
// A sound of the car, on a child of its own (looping if the sound does).
engine::AudioSource* CarSound(const std::string& name, engine::GameObject& car, engine::GameSound sound, float volume);
void BuildPlayerCar(engine::Camera& camera, const Lanes& lanes, const Hud& hud, engine::GameObject& gameOverWall);
// Hands the car's engine, music and traffic sounds to the run's buttons.
void ConnectRunSounds(const Hud& hud, const testmovecar& car);
engine::GameObject* BuildZonesAndWalls();
// The on-screen zone alone, for scenes without the crash wall.
void BuildScreenZone();
// Keys of the fixed labels under the run's canvas.
void LocaliseRunLabels(engine::GameObject& canvas);
// The traffic, items and their spawners, and the walls that clear the road.
void BuildPopulation(const Lanes& lanes, engine::GameObject& gameOverWall, const TrafficPlan& traffic = {});
// The traffic car templates for a spawner, one per kind of vehicle.
std::vector<engine::Ref<engine::GameObject>> BuildTrafficTemplates(const TrafficPlan& traffic);
// The honks of traffic cars the player passes close by.
void BuildHonks();
// The wall past the bottom of the screen that removes what leaves the road.
void BuildBottomWall();
// A single-player run scene: its lanes, its road and its traffic; the rest
// (population, screens, the player's car) is the same in every such run.
struct SinglePlayerRunPlan {
  LaneLayout lanes;
  TrafficPlan traffic;
  std::function<void(engine::Camera&, const Lanes&)> buildRoad;
};
void BuildSinglePlayerRun(const SinglePlayerRunPlan& plan);
// Pictures of the traffic and items, for the scene's preload.
std::vector<std::string> PopulationPictures();

}  // namespace scenes::run_parts

// The road of the run: the ring of pieces and the pictures of its four
// picture sets (three lanes, the widening, four lanes), each piece a stack
// of the one-tile road art.
#include <optional>
#include <string>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "prefs/Keys.h"
#include "run/TestMovement.h"
#include "scenes/kit/SceneKit.h"
#include "scenes/newgameplay/RunLayout.h"
#include "scenes/newgameplay/RunSceneParts.h"

namespace scenes::run_parts {

using namespace engine;
namespace layout = run_layout;

namespace {

// Sets are numbered from 0 and the number ends the file name, so raising this to 5 needs a picture
// ending in _4 for each kind that is loaded.
constexpr int kPictureSets = 4;
constexpr int kRoadOrder = -100;

std::string TilePath(const char* kind, int set) {
  return "sprites/road/road_" + std::string(kind) + "_" + std::to_string(set) + ".svg";
}

// A piece of four tiles, bottom to top. Pieces overlap by one tile, so the
// piece put back on top starts with the tile the one below ends with.
SpritePtr Piece(const char* kind, int set) {
  const SpritePtr three = Sprite::Load(TilePath("3lanes", set));
  const SpritePtr four = Sprite::Load(TilePath("4lanes", set));
  const std::string name = "road piece " + std::string(kind) + " " + std::to_string(set);
  if (std::string(kind) == "3lanes") return Sprite::Stack(name, {three, three, three, three});
  if (std::string(kind) == "4lanes") return Sprite::Stack(name, {four, four, four, four});
  return Sprite::Stack(name, {three, Sprite::Load(TilePath("3to4", set)), four, four});
}

// A holder of one of the road's current pictures; never drawn itself.
Ref<SpriteRenderer> PictureHolder(const std::string& name, Transform& parent) {
  GameObject* go = GameObject::Create(name, &parent);
  go->SetActive(false);
  return go->AddComponent<SpriteRenderer>();
}

// A gate of two columns across the seam where one picture set meets the
// next; shown on the piece that brings the new pictures.
void AddPictureChangeGate(GameObject& piece) {
  GameObject* gate = GameObject::Create("Gate", &piece.transform);
  // The offset is in the piece's own units, before its scale: 44 / 2 / 1.1 puts the bottom edge 20
  // below the centre, and 1.5 up from there gives -18.5. Dividing by kRoadScale cancels the scale
  // the gate inherits from the piece.
  const float seam = -layout::kPieceHeight / 2 / layout::kRoadScale + 1.5f;
  for (float side : {-1.0f, 1.0f}) {
    kit::SpriteObject(side < 0 ? "ColumnLeft" : "ColumnRight", &gate->transform,
                      kit::SpritePath("items", "column"), {side * 3.55f, seam, 0}, Vector3::one() * 0.9f,
                      kRoadOrder + 1);
  }
  gate->SetActive(false);
}

// Keeps the index order of the layout, so entry j is still lane position j; y and z stay 0.
std::vector<Vector3> Positions(const std::array<float, layout::kPositions>& xs) {
  std::vector<Vector3> out;
  for (float x : xs) out.push_back({x, 0, 0});
  return out;
}

// A stored set out of range starts the road on set 0 (TestMovement).
int SetInRange(int set) { return set >= 0 && set < kPictureSets ? set : 0; }

}  // namespace

std::vector<std::string> RoadPictures(std::optional<int> threeLaneSet) {
  std::vector<std::string> pictures;
  if (threeLaneSet) {
    const int set = SetInRange(*threeLaneSet);
    pictures.push_back(TilePath("3lanes", set));
    pictures.push_back(TilePath("3to4", set));
  }
  for (int set = 0; set < kPictureSets; ++set) pictures.push_back(TilePath("4lanes", set));
  return pictures;
}

// Works without any pieces: it sets pace, lane positions and pictures, and BuildRoad adds the ring
// afterwards through the returned reference.
TestMovement& BuildRoadMover(Camera& camera, const Lanes& lanes, const LaneLayout& plan,
                             const std::vector<RoadPictureSet>& pictures) {
  GameObject* roadObject = GameObject::Create("Road");
  auto* road = roadObject->AddComponent<TestMovement>();
  road->movementSpeed = layout::kStartSpeed;
  road->MaxmovementSpeedOnStartup = layout::kStartupSpeedLimit;
  road->MainCamera = &camera;
  if (plan.startsOnFourLanes) {
    road->ThreeWayes = false;
    road->FourWayes = true;
  }
  // The three lists run in parallel: index i in each belongs to picture set i, so one entry must
  // be pushed to each per set.
  for (const RoadPictureSet& set : pictures) {
    road->ThreeWayRoads.push_back(set.threeLanes);
    road->FromThreeToFourWayRoads.push_back(set.widening);
    road->FourWayRoads.push_back(set.fourLanes);
  }
  road->Wayes4_OriginalImage = PictureHolder("FourLanePicture", roadObject->transform);
  road->OriginalImage = PictureHolder("ThreeLanePicture", roadObject->transform);
  road->ChangeWayImage = PictureHolder("WideningPicture", roadObject->transform);
  road->NextRoadImage = PictureHolder("NextPicture", roadObject->transform);

  road->CameraWayes = lanes.cameraWayPoints;
  // Zero vectors, one per camera way point, so both lists can be indexed like CameraWayes.
  road->CameraWayes_3Wayes.assign(lanes.cameraWayPoints.size(), Vector3{});
  road->CameraWayes_4Wayes.assign(lanes.cameraWayPoints.size(), Vector3{});
  road->TracksPosition = lanes.tracks;
  road->SpawnPosition_enemyes = lanes.spawnPoints;
  road->MainPlayersTracks = lanes.markers;
  road->TracksPosition_mainCar_SpawnPositionEnemy_3Wayes = Positions(plan.threeLaneX);
  road->TracksPosition_mainCar_SpawnPositionEnemy_4Wayes = Positions(plan.fourLaneX);
  road->ColumnCandareenPosition = lanes.sideWalls;
  // Right wall first, then left, in both wall lists; the order has to agree with that of
  // lanes.sideWalls.
  road->ColumnCandareenVector = {{layout::kThreeLaneWallX, 0, 0}, {-layout::kThreeLaneWallX, 0, 0}};
  road->FourWay_ColumnCandareenVector = {{layout::kFourLaneWallX, 0, 0}, {-layout::kFourLaneWallX, 0, 0}};
  return *road;
}

void BuildRoad(Camera& camera, const Lanes& lanes, const LaneLayout& plan, RoadLook look) {
  std::vector<RoadPictureSet> pictures;
  for (int set = 0; set < kPictureSets; ++set) {
    pictures.push_back({Piece(look.fourLaneOnly ? "4lanes" : "3lanes", set),
                        Piece(look.fourLaneOnly ? "4lanes" : "3to4", set), Piece("4lanes", set)});
  }
  TestMovement& road = BuildRoadMover(camera, lanes, plan, pictures);
  // The pieces show the pictures the road starts with from the scene on
  // (its Start gives them again), so the window's unseen draw before the
  // first frame already asks for the road's tiles at the size they are drawn.
  const int startSet = SetInRange(PlayerPrefs::GetInt(prefs::keys::CurrentRoad, 0));
  const SpritePtr& start = pictures[static_cast<size_t>(startSet)].threeLanes;
  Transform& roadObject = road.transform();
  for (int i = 0; i < layout::kPieceCount; ++i) {
    GameObject* piece =
        kit::SpriteObject("RoadPiece" + std::to_string(i), &roadObject, "",
                          {0, layout::kFirstPieceY + i * layout::kPieceSpacing, 1},
                          Vector3{layout::kRoadScale * look.widthScale, layout::kRoadScale, 1}, kRoadOrder);
    piece->GetComponent<SpriteRenderer>()->sprite = start;
    AddPictureChangeGate(*piece);
    road.Background1.push_back(piece);
  }
  GameObject* recycle = GameObject::Create("RecycleLine", &roadObject);
  recycle->transform.localPosition = {0, layout::kRecycleY, 0};
  road.Target1_Background1 = recycle;
  GameObject* top = GameObject::Create("TopOfRing", &roadObject);
  top->transform.localPosition = {0, layout::kTopY, 1};
  road.InstantiateTargetBackground1 = top;
}

}  // namespace scenes::run_parts

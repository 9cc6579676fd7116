#pragma once
// The road of a run: a ring of road pieces scrolls down and is recycled to
// the top, speeding up with every recycled piece. After nine pieces on three
// lanes the road widens to four lanes (a transition piece, a camera zoom and
// a new placement of lane markers, camera way points and columns); every 22
// pieces on four lanes it moves on to the next picture set and saves it
// under "CurrentRoad".
//
// Scene data: Background1 (pieces, each with a SpriteRenderer and, for the
// picture change, a decoration as child 0), Target1_Background1,
// InstantiateTargetBackground1, movementSpeed, MainCamera,
// Wayes4_OriginalImage, OriginalImage, ChangeWayImage, NextRoadImage,
// ColumnCandareenPosition, ColumnCandareenVector,
// FourWay_ColumnCandareenVector, FourWayRoads, ThreeWayRoads,
// FromThreeToFourWayRoads (the last two at least as long as FourWayRoads),
// CameraWayes, CameraWayes_3Wayes, CameraWayes_4Wayes, TracksPosition,
// SpawnPosition_enemyes, MainPlayersTracks,
// TracksPosition_mainCar_SpawnPositionEnemy_3Wayes and _4Wayes; optionally
// MaxmovementSpeedOnStartup and addeder.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/state/ProcessState.h"

class TestMovement : public engine::Script<TestMovement> {
 public:
  std::vector<engine::Ref<engine::GameObject>> Background1;
  // A piece at or below this y is recycled ...
  engine::Ref<engine::GameObject> Target1_Background1;
  // ... to this position.
  engine::Ref<engine::GameObject> InstantiateTargetBackground1;
  // World units per second of game time.
  float movementSpeed = 0;
  engine::Ref<engine::Camera> MainCamera;
  // Holders of the current four-lane, three-lane, transition and next four-lane pictures.
  engine::Ref<engine::SpriteRenderer> Wayes4_OriginalImage;
  engine::Ref<engine::SpriteRenderer> OriginalImage;
  engine::Ref<engine::SpriteRenderer> ChangeWayImage;
  engine::Ref<engine::SpriteRenderer> NextRoadImage;
  bool ThreeWayes = true;
  bool FourWayes = false;
  bool ChangeToNewRoad = false;
  // Index of the piece carrying a transition picture, -1 for none.
  int inexisChanged = -1;
  float MaxmovementSpeedOnStartup = 10;
  float addeder = 0.01f;
  // While true the road stands still.
  bool isPauseGame = false;
  int currentRoad = 0;
  std::vector<engine::Ref<engine::GameObject>> ColumnCandareenPosition;
  std::vector<engine::Vector3> ColumnCandareenVector;
  std::vector<engine::Vector3> FourWay_ColumnCandareenVector;
  std::vector<engine::SpritePtr> FourWayRoads;
  std::vector<engine::SpritePtr> ThreeWayRoads;
  std::vector<engine::SpritePtr> FromThreeToFourWayRoads;
  std::vector<engine::Ref<engine::GameObject>> CameraWayes;
  std::vector<engine::Vector3> CameraWayes_3Wayes;
  std::vector<engine::Vector3> CameraWayes_4Wayes;
  std::vector<engine::Ref<engine::GameObject>> TracksPosition;
  std::vector<engine::Ref<engine::GameObject>> SpawnPosition_enemyes;
  std::vector<engine::Ref<engine::GameObject>> MainPlayersTracks;
  std::vector<engine::Vector3> TracksPosition_mainCar_SpawnPositionEnemy_3Wayes;
  std::vector<engine::Vector3> TracksPosition_mainCar_SpawnPositionEnemy_4Wayes;
  // True while the road scrolls normally, false while a transition piece is on it.
  bool MaketheTransition = true;

  static inline engine::Ref<TestMovement> inst;
  // Pieces recycled in the current layout.
  static inline int CounterFrom3ToFour = 0;
  static inline int CounterFromRoadToNextRoad = 0;

  void Awake() override;
  void Start() override;
  void Update() override;

  void ThreeWayesPositionManager();
  void FourWayesPositionManager();

 private:
  void ApplyLanePositions(const std::vector<engine::Vector3>& cameraWayes,
                          const std::vector<engine::Vector3>& tracks);
  void PlaceColumns(const std::vector<engine::Vector3>& columns);
  void ScrollNormally();
  void ScrollWidening();
  void ScrollChangingPictures();
  void MoveDown(engine::GameObject& piece);
  bool ReachedTarget(const engine::GameObject& piece) const;
  void MoveToTop(engine::GameObject& piece);
  void FinishTransition();
 private:
  static inline const engine::StaticValues statics_{inst, CounterFrom3ToFour, CounterFromRoadToNextRoad};
};

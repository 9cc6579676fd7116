/*
 * Scrolls a ring of road pieces downwards and sends each one back to the top once it reaches the
 * target height, counting these recycles to decide when the road changes. Normal scrolling runs
 * until a counter passes its limit, then hands over to the widening or the picture change, whose
 * FinishTransition call returns to normal scrolling on four lanes. MaketheTransition and
 * ChangeToNewRoad select the mode, and inexisChanged names the piece whose arrival at the bottom
 * ends a transition. Speed grows with every recycle.
 */
#include "run/TestMovement.h"

#include <string>

#include "platform/log/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/time/Time.h"
#include "platform/tween/CameraTweens.h"
#include "prefs/Consts.h"
#include "prefs/Keys.h"
#include "run/RequireComponent.h"

using namespace engine;
namespace keys = prefs::keys;

namespace {

// Added per recycle, so the nine recycles on three lanes raise the speed by 2.7 on top of the
// start-up ramp.
constexpr float kSpeedUpPerPiece = 0.3f;
constexpr float kThreeLaneCameraSize = 9;
constexpr float kFourLaneCameraSize = 10;
constexpr float kZoomDuration = 2;
// Recycles on three lanes before the ninth widens the road.
constexpr int kPiecesBeforeWidening = 7;
// Recycles on four lanes before the 22nd changes the picture set.
constexpr int kPiecesBeforeNextRoad = 20;

void SetSprite(GameObject& piece, const SpritePtr& sprite) { RequireComponent<SpriteRenderer>(piece).sprite = sprite; }

}  // namespace

void TestMovement::Awake() { inst = this; }

void TestMovement::Start() {
  CounterFrom3ToFour = 0;
  CounterFromRoadToNextRoad = 0;
  MainCamera->orthographicSize = kThreeLaneCameraSize;
  currentRoad = PlayerPrefs::GetInt(keys::CurrentRoad, 0);
  if (currentRoad < 0 || currentRoad >= static_cast<int>(FourWayRoads.size())) {
    // A stored set this road does not have (an edited or older store).
    Debug::LogError("TestMovement: stored road picture set " + std::to_string(currentRoad) +
                    " is out of range; starting on set 0");
    currentRoad = 0;
  }
  if (ThreeWayes) {
    ApplyLanePositions(CameraWayes_3Wayes, TracksPosition_mainCar_SpawnPositionEnemy_3Wayes);
  } else {
    ApplyLanePositions(CameraWayes_4Wayes, TracksPosition_mainCar_SpawnPositionEnemy_4Wayes);
  }
  // One index picks from all three picture lists, so they need equal lengths; at() throws on a
  // list that is too short.
  const size_t road = static_cast<size_t>(currentRoad);
  Wayes4_OriginalImage->sprite = FourWayRoads.at(road);
  OriginalImage->sprite = ThreeWayRoads.at(road);
  ChangeWayImage->sprite = FromThreeToFourWayRoads.at(road);
  NextRoadImage->sprite = FourWayRoads.at(road);
  for (auto& piece : Background1) SetSprite(*piece, ThreeWayRoads.at(road));
}

void TestMovement::ApplyLanePositions(const std::vector<Vector3>& cameraWayes, const std::vector<Vector3>& tracks) {
  for (size_t i = 0; i < CameraWayes.size() && i < cameraWayes.size(); ++i) {
    CameraWayes[i]->transform.localPosition = cameraWayes[i];
  }
  for (size_t j = 0; j < tracks.size(); ++j) {
    // The three marker lists share one index, and a list shorter than the tracks just ignores the
    // surplus.
    for (auto* markers : {&TracksPosition, &SpawnPosition_enemyes, &MainPlayersTracks}) {
      if (j < markers->size()) (*markers)[j]->transform.localPosition = tracks[j];
    }
  }
}

void TestMovement::PlaceColumns(const std::vector<Vector3>& columns) {
  for (size_t i = 0; i < ColumnCandareenPosition.size() && i < columns.size(); ++i) {
    ColumnCandareenPosition[i]->transform.SetPosition(columns[i]);
  }
}

void TestMovement::ThreeWayesPositionManager() {
  ApplyLanePositions(CameraWayes_3Wayes, TracksPosition_mainCar_SpawnPositionEnemy_3Wayes);
  PlaceColumns(ColumnCandareenVector);
}

void TestMovement::FourWayesPositionManager() {
  ApplyLanePositions(CameraWayes_4Wayes, TracksPosition_mainCar_SpawnPositionEnemy_4Wayes);
  PlaceColumns(FourWay_ColumnCandareenVector);
}

void TestMovement::Update() {
  if (PlayerPrefs::GetString(keys::IsGameOverHappened) == prefs::kTrue || isPauseGame) return;
  // MaketheTransition is true while no transition runs. With it false, ChangeToNewRoad tells the
  // two transitions apart: false widens the road, true changes its pictures.
  if (MaketheTransition) {
    ScrollNormally();
  } else if (!ChangeToNewRoad) {
    ScrollWidening();
  } else {
    ScrollChangingPictures();
  }
}

void TestMovement::MoveDown(GameObject& piece) { piece.transform.Translate({0, -Time::deltaTime() * movementSpeed, 0}); }

bool TestMovement::ReachedTarget(const GameObject& piece) const {
  return piece.transform.position().y <= Target1_Background1->transform.position().y;
}

void TestMovement::MoveToTop(GameObject& piece) {
  piece.transform.SetPosition(InstantiateTargetBackground1->transform.position());
}

void TestMovement::ScrollNormally() {
  for (size_t i = 0; i < Background1.size(); ++i) {
    GameObject& piece = *Background1[i];
    // Runs once per piece and frame, so the start-up ramp grows with the ring.
    if (movementSpeed < MaxmovementSpeedOnStartup) movementSpeed += addeder;
    MoveDown(piece);
    if (!ReachedTarget(piece)) continue;
    if (ThreeWayes) {
      ThreeWayesPositionManager();
      SetSprite(piece, OriginalImage->sprite);
      MoveToTop(piece);
      // The test reads the counter before this recycle is added, so recycles one to eight see 0 to
      // 7, and the ninth sees 8 and starts the widening.
      if (CounterFrom3ToFour > kPiecesBeforeWidening) {
        MaketheTransition = false;
        inexisChanged = static_cast<int>(i);
      }
      movementSpeed += kSpeedUpPerPiece;
      CounterFrom3ToFour += 1;
    } else if (FourWayes) {
      SetSprite(piece, Wayes4_OriginalImage->sprite);
      MoveToTop(piece);
      if (CounterFromRoadToNextRoad > kPiecesBeforeNextRoad) {
        MaketheTransition = false;
        inexisChanged = static_cast<int>(i);
        ChangeToNewRoad = true;
        // The index wraps, so with three sets the one after 2 is 0.
        currentRoad = (currentRoad + 1) % static_cast<int>(FourWayRoads.size());
      }
      movementSpeed += kSpeedUpPerPiece;
      CounterFromRoadToNextRoad += 1;
    }
  }
}

void TestMovement::FinishTransition() {
  // Both counters restart, so the next picture change again comes on the 22nd recycle; the
  // widening does not recur because ThreeWayes goes false.
  inexisChanged = -1;
  CounterFrom3ToFour = 0;
  CounterFromRoadToNextRoad = 0;
  MaketheTransition = true;
  ThreeWayes = false;
  FourWayes = true;
}

void TestMovement::ScrollWidening() {
  for (size_t i = 0; i < Background1.size(); ++i) {
    GameObject& piece = *Background1[i];
    MoveDown(piece);
    // The chosen piece keeps the transition picture on its way down; the guard is needed because
    // FinishTransition may have set the index to -1 earlier in this same loop.
    if (inexisChanged != -1) SetSprite(*Background1.at(static_cast<size_t>(inexisChanged)), ChangeWayImage->sprite);
    if (!ReachedTarget(piece)) continue;
    movementSpeed += kSpeedUpPerPiece;
    MoveToTop(piece);
    SetSprite(piece, Wayes4_OriginalImage->sprite);
    // The zoom ends after this call has returned, so the callback tests self before using it.
    Ref<TestMovement> self(this);
    DOOrthoSize(*MainCamera, kFourLaneCameraSize, kZoomDuration).OnComplete([self] {
      if (self) self->FourWayesPositionManager();
    });
    if (static_cast<int>(i) == inexisChanged) {
      SetSprite(piece, Wayes4_OriginalImage->sprite);
      FinishTransition();
      FourWayesPositionManager();
    }
  }
}

void TestMovement::ScrollChangingPictures() {
  for (size_t i = 0; i < Background1.size(); ++i) {
    GameObject& piece = *Background1[i];
    MoveDown(piece);
    if (inexisChanged != -1) {
      GameObject& changing = *Background1.at(static_cast<size_t>(inexisChanged));
      // Child 0 stays active until this piece reaches the target, where it is hidden again.
      changing.transform.GetChild(0).gameObject().SetActive(true);
      NextRoadImage->sprite = FourWayRoads.at(static_cast<size_t>(currentRoad));
      SetSprite(changing, NextRoadImage->sprite);
    }
    if (!ReachedTarget(piece)) continue;
    movementSpeed += kSpeedUpPerPiece;
    MoveToTop(piece);
    SetSprite(piece, NextRoadImage->sprite);
    if (static_cast<int>(i) == inexisChanged) {
      piece.transform.GetChild(0).gameObject().SetActive(false);
      FinishTransition();
      ChangeToNewRoad = false;
      // ScrollNormally gives this sprite to recycled pieces, so without the copy they would go
      // back to the old set.
      Wayes4_OriginalImage->sprite = NextRoadImage->sprite;
      FourWayesPositionManager();
      // Saved only once the change is complete; a run stopped halfway leaves the old set for the
      // next Start.
      PlayerPrefs::SetInt(keys::CurrentRoad, currentRoad);
    }
  }
}

// The scrolling road: start-up ramp, speed-up per recycled piece, the
// widening to four lanes after nine pieces, the picture-set change with its
// wrap and saved index, and the pauses.
#include "RunFixture.h"
#include "prefs/Keys.h"
#include "run/RequireComponent.h"

namespace run_test {
namespace {

namespace keys = prefs::keys;

// The three pieces span exactly the distance from target to top, 3 x 8 = 24, so a piece leaving at
// -12 and put back at 12 keeps the 8-unit spacing. Change these heights together with the piece
// count.
constexpr float kTopY = 12;
constexpr float kTargetY = -12;

// Lanes run from right to left: index 0 gives 1.75, then 0, -1.75 and -3.5.
Vector3 ThreeLanePosition(int j) { return {1.75f * static_cast<float>(1 - j), 0, 0}; }
// Gives 2.7, 0.9, -0.9 and -2.7, so no index shares its x with the three-lane layout.
Vector3 FourLanePosition(int j) { return {2.7f - 1.8f * static_cast<float>(j), 0, 0}; }
// The two camera layouts differ in y as well, because at index 0 both have x = 0 and could not be
// told apart by x.
Vector3 CameraThreeLanes(int j) { return {0.5f * static_cast<float>(j), 1, 0}; }
Vector3 CameraFourLanes(int j) { return {0.6f * static_cast<float>(j), 2, 0}; }

// Three pieces 8 units apart between a target at y = -12 and the top at y = 12,
// four lane markers of each kind, four camera way points and two columns.
void BuildRoadScene(int pictureSets, float speed) {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  TestMovement* road = BuildRoad(cameraObject->AddComponent<Camera>(), 3);
  for (int i = 0; i < 3; ++i) road->Background1[static_cast<size_t>(i)]->transform.localPosition = {0, -4.0f + 8 * i, 0};
  road->Target1_Background1 = GameObject::Create("Target");
  road->Target1_Background1->transform.localPosition = {0, kTargetY, 0};
  road->InstantiateTargetBackground1 = GameObject::Create("Top");
  road->InstantiateTargetBackground1->transform.localPosition = {0, kTopY, 0};
  road->movementSpeed = speed;
  // BuildRoad has already put one picture in each set. Without clearing, index 1 would show
  // "three0" again and the saved-index test would read the wrong picture.
  road->FourWayRoads.clear();
  road->ThreeWayRoads.clear();
  road->FromThreeToFourWayRoads.clear();
  for (int s = 0; s < pictureSets; ++s) {
    road->FourWayRoads.push_back(NamedSprite("four" + std::to_string(s)));
    road->ThreeWayRoads.push_back(NamedSprite("three" + std::to_string(s)));
    road->FromThreeToFourWayRoads.push_back(NamedSprite("threeToFour" + std::to_string(s)));
  }
  // The marker objects get no position here. The road has to place them from the two vector lists,
  // which is what ExpectLayout checks.
  for (int j = 0; j < 4; ++j) {
    const std::string n = std::to_string(j);
    road->TracksPosition.push_back(GameObject::Create("Track" + n));
    road->SpawnPosition_enemyes.push_back(GameObject::Create("Spawn" + n));
    road->MainPlayersTracks.push_back(GameObject::Create("PlayerTrack" + n));
    road->CameraWayes.push_back(GameObject::Create("CameraWay" + n));
    road->TracksPosition_mainCar_SpawnPositionEnemy_3Wayes.push_back(ThreeLanePosition(j));
    road->TracksPosition_mainCar_SpawnPositionEnemy_4Wayes.push_back(FourLanePosition(j));
    road->CameraWayes_3Wayes.push_back(CameraThreeLanes(j));
    road->CameraWayes_4Wayes.push_back(CameraFourLanes(j));
  }
  road->ColumnCandareenPosition = {GameObject::Create("Column0"), GameObject::Create("Column1")};
  road->ColumnCandareenVector = {{3.5f, 0, 0}, {-3.5f, 0, 0}};
  road->FourWay_ColumnCandareenVector = {{4.5f, 0, 0}, {-4.5f, 0, 0}};
}

class RoadTest : public RunTest {
 protected:
  static void LoadRoad(int pictureSets = 1, float speed = 10) {
    // The builder captures by value, so the registered scene does not refer to arguments that are
    // gone once this call returns.
    SceneManager::Register("Road", [=] { BuildRoadScene(pictureSets, speed); });
    SceneManager::LoadScene("Road");
    Frames(2);
  }
  static TestMovement& Road() { return *TestMovement::inst; }
  // An index of -1, as JustRecycled gives when no piece is at the top, becomes a huge size_t, and
  // at() throws instead of reading outside the vector.
  static GameObject& Piece(int i) { return *Road().Background1.at(static_cast<size_t>(i)); }
  static const std::string& PieceSprite(int i) { return RequireComponent<SpriteRenderer>(Piece(i)).sprite->path; }
  // The piece recycled in the last frame stands exactly at the top.
  static int JustRecycled() {
    // Exact comparison works because recycling sets the height instead of adding to it. Ask in the
    // same frame, since the piece scrolls on in the next one.
    for (int i = 0; i < 3; ++i) {
      if (Piece(i).transform.position().y == kTopY) return i;
    }
    return -1;
  }
  static void ExpectLayout(Vector3 (*lane)(int), Vector3 (*camera)(int), float column) {
    for (int j = 0; j < 4; ++j) {
      const auto i = static_cast<size_t>(j);
      EXPECT_EQ(Road().TracksPosition[i]->transform.localPosition, lane(j)) << "lane " << j;
      EXPECT_EQ(Road().SpawnPosition_enemyes[i]->transform.localPosition, lane(j));
      EXPECT_EQ(Road().MainPlayersTracks[i]->transform.localPosition, lane(j));
      EXPECT_EQ(Road().CameraWayes[i]->transform.localPosition, camera(j));
    }
    EXPECT_FLOAT_EQ(Road().ColumnCandareenPosition[0]->transform.position().x, column);
  }
  // Steps frames until `done` holds, calling `each` after every frame.
  template <class Done, class Each>
  static void RunUntil(Done done, Each each) {
    // The condition is tested before the first step, and `each` also runs after the frame that
    // fulfils it. The cap of 20000 frames, about 333 s of game time, turns a road that never gets
    // there into a failure instead of a hang.
    for (int frame = 0; frame < 20000 && !done(); ++frame) {
      Frames(1);
      each();
    }
    // A failed ASSERT leaves only this helper. The calling test goes on with its next statement.
    ASSERT_TRUE(done());
  }
};

TEST_F(RoadTest, StartUpRampAddsItsStepOncePerPiecePerFrame) {
  LoadRoad(1, 5);
  // Read after loading, because the two frames in LoadRoad already ramp the speed. Ten frames of
  // three pieces adding 0.01 each make 0.3, and they are too few for a recycle to add its own
  // speed-up.
  const float before = Road().movementSpeed;
  Frames(10);
  EXPECT_NEAR(Road().movementSpeed, before + 10 * 3 * 0.01f, 1e-4);
}

TEST_F(RoadTest, WidensAfterNinePiecesAndSwitchesTheLayoutWhenTheTransitionPieceLeaves) {
  LoadRoad();
  EXPECT_FLOAT_EQ(Road().MainCamera->orthographicSize, 9);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(PieceSprite(i), "three0");
  ExpectLayout(ThreeLanePosition, CameraThreeLanes, 0);  // columns are placed by the first recycle

  int transitionPiece = -1;
  int seen = 0;
  // The callback runs every frame but acts only when the counter has moved, so each recycle is
  // checked once. The speed starts at 10 with no ramp on top and stands at 12.7 after the ninth
  // piece.
  RunUntil([] { return TestMovement::CounterFrom3ToFour == 9; },
           [&] {
             if (TestMovement::CounterFrom3ToFour == seen) return;
             seen = TestMovement::CounterFrom3ToFour;
             EXPECT_FLOAT_EQ(Road().movementSpeed, 10 + 0.3f * static_cast<float>(seen));
             EXPECT_EQ(Road().MaketheTransition, seen < 9) << "after recycle " << seen;
             // Overwritten at each recycle, so after the loop it holds the ninth piece, the one
             // that carries the transition.
             transitionPiece = JustRecycled();
           });
  EXPECT_EQ(Road().inexisChanged, transitionPiece);
  // The ninth recycle only picks the piece. Lanes and camera keep the three-lane layout until that
  // piece has travelled down and left.
  ExpectLayout(ThreeLanePosition, CameraThreeLanes, 3.5f);

  bool showedTransitionPicture = false;
  RunUntil([] { return Road().FourWayes; },
           [&] {
             // The guard skips the frame in which four lanes begin, when this piece already shows
             // "four0".
             if (!Road().FourWayes) showedTransitionPicture |= PieceSprite(transitionPiece) == "threeToFour0";
           });
  EXPECT_TRUE(showedTransitionPicture);
  EXPECT_EQ(JustRecycled(), transitionPiece) << "four lanes begin when the transition piece leaves";
  EXPECT_EQ(PieceSprite(transitionPiece), "four0");
  EXPECT_FALSE(Road().ThreeWayes);
  EXPECT_TRUE(Road().MaketheTransition);
  EXPECT_EQ(Road().inexisChanged, -1);
  EXPECT_EQ(TestMovement::CounterFrom3ToFour, 0);
  ExpectLayout(FourLanePosition, CameraFourLanes, 4.5f);

  // The size was 9 at load. The wait gives the camera time to finish its change before the size is
  // read.
  Seconds(2.1);
  EXPECT_FLOAT_EQ(Road().MainCamera->orthographicSize, 10);
}

TEST_F(RoadTest, PictureSetChangesOnThe22ndFourLanePieceWrapsAndIsSaved) {
  // The index must be stored before the road starts, as it picks the first pictures. With two
  // sets, 1 is the last index, so the next change has to wrap to 0.
  PlayerPrefs::SetInt(keys::CurrentRoad, 1);
  LoadRoad(2);
  EXPECT_EQ(PieceSprite(0), "three1");
  EXPECT_EQ(Road().Wayes4_OriginalImage->sprite->path, "four1");

  // The road starts with three lanes, so this run passes through the whole widening before the
  // four-lane pieces are counted.
  RunUntil([] { return Road().ChangeToNewRoad; }, [] {});
  EXPECT_EQ(TestMovement::CounterFromRoadToNextRoad, 22);
  EXPECT_EQ(Road().currentRoad, 0);
  EXPECT_EQ(PlayerPrefs::GetInt(keys::CurrentRoad), 1) << "saved once the change is done";
  // Kept while the change is running, because the road may clear the index at its end, as it does
  // after the widening.
  const int changing = Road().inexisChanged;

  bool decorated = false;
  RunUntil([] { return !Road().ChangeToNewRoad; },
           [&] {
             // Child 0 is the "Decoration" object that BuildRoad creates inactive, so seeing it
             // active means the road switched it on for the change.
             if (Road().ChangeToNewRoad) decorated |= Piece(changing).transform.GetChild(0).gameObject().activeSelf();
           });
  EXPECT_TRUE(decorated);
  EXPECT_FALSE(Piece(changing).transform.GetChild(0).gameObject().activeSelf());
  EXPECT_EQ(PlayerPrefs::GetInt(keys::CurrentRoad), 0);
  EXPECT_EQ(Road().Wayes4_OriginalImage->sprite->path, "four0");
  EXPECT_EQ(PieceSprite(changing), "four0");
  EXPECT_EQ(TestMovement::CounterFromRoadToNextRoad, 0);
}

TEST_F(RoadTest, StandsStillWhilePausedOrWhenTheRunIsOver) {
  for (const bool byFlag : {true, false}) {
    SCOPED_TRACE(byFlag ? "isPauseGame" : "IsGameOverHappened");
    SetUp();
    // Speed 5 is still inside the start-up ramp, so a single frame that was not held back would
    // alter the speed as well as the position.
    LoadRoad(1, 5);
    if (byFlag) {
      Road().isPauseGame = true;
    } else {
      PlayerPrefs::SetString(keys::IsGameOverHappened, "true");
    }
    const float y = Piece(0).transform.position().y;
    const float speed = Road().movementSpeed;
    Frames(30);
    EXPECT_EQ(Piece(0).transform.position().y, y);
    EXPECT_EQ(Road().movementSpeed, speed);
    TearDown();
  }
}

}  // namespace
}  // namespace run_test

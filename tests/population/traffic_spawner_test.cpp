// Traffic waves: how often, how many cars, in which lanes; the shared draws
// of the online race; the older spawner's draw.
#include <map>
#include <set>

#include "PopulationFixture.h"
#include "population/Enimey_Spawner.h"
#include "population/Enimey_SpawnerMode2.h"

namespace population_test {
namespace {

// The tests below depend on this count: index 3 is the last template, index 7 is out of range, and
// a template's number is read from the single last digit of its name, so it must stay at ten or
// fewer.
constexpr int kTemplates = 4;

// A delay in seconds that no test reaches. Each wave steps a frame, so thousands of waves add up
// to real game time, and a shorter delay would let the timers mix their own cars into the counts.
constexpr float kNever = 1e6f;

// The spawner's timers start after `delays` (the run's, the shared car's
// and the shared pair's).
Enimey_SpawnerMode2* BuildTrafficScene(std::vector<float> delays) {
  SpwonItemPositions* points = BuildRoadAndSpawnPoints();
  auto* spawner = GameObject::Create("TrafficSpawner")->AddComponent<Enimey_SpawnerMode2>();
  spawner->itemPositions = points;
  for (int i = 0; i < kTemplates; ++i) {
    GameObject* car = Tagged("Car" + std::to_string(i), run_tags::TrafficCar);
    // Every template gets its own depth (0, 0.5, 1, 1.5), so the z of a placed car tells which
    // template it was copied from.
    car->transform.localPosition = {0, 0, 0.5f * i};
    spawner->Cars_Enimey.push_back(car);
  }
  spawner->StartInstantiateObjects = std::move(delays);
  return spawner;
}

// Holds plain copies rather than a pointer, because the car is already destroyed when the test
// looks at the result.
struct Placed {
  std::string name;
  Vector3 position;
  Vector3 angles;
};

// The cars one call creates, in creation order; they are cleared away
// afterwards so that the next call starts on an empty road.
template <class Fn>
std::vector<Placed> Wave(Fn&& spawn) {
  spawn();
  std::vector<Placed> wave;
  // The tests take wave[0] as the first car and wave[1] as the second, so they rely on this search
  // returning cars in creation order.
  for (GameObject* car : GameObject::FindGameObjectsWithTag(run_tags::TrafficCar)) {
    wave.push_back({car->name, car->transform.position(), car->transform.eulerAngles()});
    Destroy(car);
  }
  Frames(1);
  return wave;
}

// The comparison is exact on purpose: a car must stand on the lane constant itself. A car anywhere
// else gives -1, which then fails the lane checks of the caller.
int LaneOf(float x) {
  for (int lane = 0; lane < 4; ++lane) {
    if (x == kLaneX[lane]) return lane;
  }
  return -1;
}

using TrafficSpawnerTest = SpawnerTest;

TEST_F(TrafficSpawnerTest, RunTicksCreateNothingTwoOrOneCarInTheirSharesAndNeverThree) {
  // A fixed seed makes the draws repeatable, so the shares below come out the same on every run.
  Random::InitState(11);
  SetDriving();
  LoadScene("NewGamePlay", [] { BuildTrafficScene({kNever, kNever, kNever}); });
  Enimey_SpawnerMode2& spawner = *Enimey_SpawnerMode2::ES;
  std::map<size_t, int> ticksBySize;
  constexpr int kTicks = 3000;
  // The map key is the number of cars in the wave, so the three shares come from one pass over the
  // ticks.
  for (int i = 0; i < kTicks; ++i) ++ticksBySize[Wave([&] { spawner.SpawnCarContinues(); }).size()];
  EXPECT_EQ(spawner.EnterSpwonerCounter, kTicks);
  EXPECT_EQ(ticksBySize.count(3), 0u);
  // The margins are about four standard deviations wide for 3000 ticks. For pairs, 0.30 within
  // 0.035 accepts 795 to 1005 ticks.
  EXPECT_NEAR(ticksBySize[0] / double(kTicks), 0.10, 0.025);
  EXPECT_NEAR(ticksBySize[2] / double(kTicks), 0.30, 0.035);
  EXPECT_NEAR(ticksBySize[1] / double(kTicks), 0.60, 0.035);
}

// On three lanes the last spawn point lies on the left lane again, so both
// cars of a wave keep off it; the second car of a pair never shares the
// first one's lane.
TEST_F(TrafficSpawnerTest, LanesOfTheFirstAndSecondCarOnBothLayouts) {
  for (bool threeLanes : {true, false}) {
    SCOPED_TRACE(threeLanes ? "three lanes" : "four lanes");
    // Each layout gets a fresh engine inside one test. The framework also calls SetUp before the
    // body and TearDown after it, so both must bear being run twice in a row.
    SetUp();
    Random::InitState(3);
    SetDriving();
    LoadScene("NewGamePlay", [] { BuildTrafficScene({kNever, kNever, kNever}); });
    // The layout is set only after loading, because the road instance comes from the loaded scene.
    // The two flags are switched together so that exactly one layout is on.
    TestMovement::inst->ThreeWayes = threeLanes;
    TestMovement::inst->FourWayes = !threeLanes;
    Enimey_SpawnerMode2& spawner = *Enimey_SpawnerMode2::ES;
    std::set<int> firstLanes, secondLanes;
    for (int i = 0; i < 800; ++i) {
      const std::vector<Placed> wave = Wave([&] { spawner.SpawnCarContinues(); });
      if (wave.empty()) continue;
      const int first = LaneOf(wave[0].position.x);
      EXPECT_EQ(first, spawner.SpawnedCar_Position1);
      EXPECT_FLOAT_EQ(wave[0].position.y, kSpawnY);
      firstLanes.insert(first);
      // A wave of one car has no second lane to compare.
      if (wave.size() < 2) continue;
      const int second = LaneOf(wave[1].position.x);
      EXPECT_EQ(second, spawner.SpawnedCar_Position2);
      EXPECT_NE(second, first);
      secondLanes.insert(second);
    }
    // Comparing whole sets checks both directions: no forbidden lane was used, and each permitted
    // lane came up at least once in the 800 ticks.
    EXPECT_EQ(firstLanes, (threeLanes ? std::set<int>{0, 1, 2} : std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(secondLanes, firstLanes);
    TearDown();
  }
}

TEST_F(TrafficSpawnerTest, CarsKeepTheirTemplatesDepthAndFaceTheRoad) {
  Random::InitState(5);
  SetDriving();
  LoadScene("NewGamePlay", [] { BuildTrafficScene({kNever, kNever, kNever}); });
  std::set<float> depths;
  for (int i = 0; i < 200; ++i) {
    // at(0) throws if no car was created, which fails the test instead of reading past the end.
    const Placed car = Wave([] { Enimey_SpawnerMode2::ES->SpawnOneCar(); }).at(0);
    // Turns the last digit of the name back into the depth given in BuildTrafficScene: "Car3" must
    // stand at 1.5.
    EXPECT_FLOAT_EQ(car.position.z, 0.5f * (car.name.back() - '0'));
    EXPECT_FLOAT_EQ(car.angles.z, Enimey_SpawnerMode2::EnimeyWalkMode);
    depths.insert(car.position.z);
  }
  EXPECT_EQ(depths.size(), static_cast<size_t>(kTemplates)) << "every template is drawn";
}

TEST_F(TrafficSpawnerTest, ARunThatIsOverCreatesNoTrafficAndStopsForGood) {
  for (const char* state : {"true", ""}) {
    SCOPED_TRACE(std::string("IsGameOverHappened=\"") + state + "\"");
    SetUp();
    PlayerPrefs::SetString(keys::IsGameOverHappened, state);
    // The delays are short here so that the timers really fire within the three seconds. With
    // kNever the test would pass without a tick being tried.
    LoadScene("NewGamePlay", [] { BuildTrafficScene({0.5f, 0.5f, 0.5f}); });
    Seconds(3);
    EXPECT_EQ(CountTagged(run_tags::TrafficCar), 0);
    // The first tick is counted, creates nothing and ends the timers, so the counter stays at 1
    // however long the scene runs.
    EXPECT_EQ(Enimey_SpawnerMode2::ES->EnterSpwonerCounter, 1);
    EXPECT_FALSE(Enimey_SpawnerMode2::ES->IsInvoking());
    TearDown();
  }
}

TEST_F(TrafficSpawnerTest, TimersFollowTheScene) {
  struct Case {
    const char* scene;
    int ticksIn10s;  // SpawnCarContinues ticks in the first 10.1 s of game time
    bool pairs;
  };
  const Case cases[] = {{"NewGamePlay", 5, false},
                        {"GameMode2NormalTraffic", 5, false},
                        {"GameMode1_Inverse", 5, false},
                        {"BluetoothNormalMode", 5, false},
                        {"MultiplayerScene", 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    SetUp();
    SetDriving();
    // The three delays differ so that the tick count shows which one a scene uses: the race starts
    // its single cars at 4 s instead of 0 and so has fewer ticks.
    LoadScene(c.scene, [] { BuildTrafficScene({0, 4, 10}); });
    Seconds(10.1);
    EXPECT_EQ(Enimey_SpawnerMode2::ES->EnterSpwonerCounter, c.ticksIn10s);
    EXPECT_EQ(Enimey_SpawnerMode2::ES->IsInvoking("SpawonRatio"), c.pairs);
    TearDown();
  }
}

TEST_F(TrafficSpawnerTest, RandomExceptListSkipsTheExcludedValuesUniformly) {
  Random::InitState(9);
  struct Case {
    int n;
    std::vector<int> excluded;
  };
  // The exclusions cover the low end, the high end, the middle, both ends and none. With {1, 2}
  // out of 4 only 0 and 3 remain, each expected in half of the draws.
  const Case cases[] = {{4, {0}}, {4, {3}}, {4, {1, 2}}, {4, {0, 3}}, {5, {}}};
  for (const Case& c : cases) {
    std::map<int, int> counts;
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) ++counts[Enimey_SpawnerMode2::random_except_list(c.n, c.excluded)];
    // Holds only while the excluded values are distinct and inside 0..n-1.
    const int allowed = c.n - static_cast<int>(c.excluded.size());
    EXPECT_EQ(static_cast<int>(counts.size()), allowed);
    for (const auto& [value, count] : counts) {
      EXPECT_GE(value, 0);
      EXPECT_LT(value, c.n);
      EXPECT_EQ(std::count(c.excluded.begin(), c.excluded.end(), value), 0) << value;
      EXPECT_NEAR(count / double(kDraws), 1.0 / allowed, 0.04) << value;
    }
  }
}

// The online race's master sends what it drew; the other phone places what
// it received when it arrives (its own ticks place nothing), template 0 at
// x 0 from keys never written.
TEST_F(TrafficSpawnerTest, SharedCarsFollowTheMastersDraws) {
  SetDriving();
  LoadScene("MultiplayerScene", [] { BuildTrafficScene({kNever, kNever, kNever}); });
  Enimey_SpawnerMode2& spawner = *Enimey_SpawnerMode2::ES;

  // The other phone: its own tick, then one for a message with no values.
  EXPECT_TRUE(Wave([&] { spawner.SpawnCarContinues(); }).empty());
  EXPECT_TRUE(Wave([&] { spawner.SpawonRatio(); }).empty());
  std::vector<Placed> placed = Wave([&] {
    // Looks unused, but its lifetime marks the tick as one for a received message. It must be
    // alive during the call; without it the same tick places nothing, as checked above.
    OnlineSpawns::ReceivedSpawn received;
    spawner.SpawnCarContinues();
  });
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed[0].name, "Car0");
  EXPECT_FLOAT_EQ(placed[0].position.x, 0);

  // The master: one car, then a pair of two neighbouring templates.
  RecordedMessages* messages = BecomeMaster();
  placed = Wave([&] { spawner.SpawnCarContinues(); });
  ASSERT_EQ(placed.size(), 1u);
  ASSERT_EQ(messages->sent.size(), 1u);
  // A single car's message holds its x first and its template index second.
  EXPECT_FLOAT_EQ(messages->sent[0][0], placed[0].position.x);
  EXPECT_EQ(placed[0].name, "Car" + std::to_string(int(messages->sent[0][1])));
  // Shared cars stand at depth 0 whichever template was drawn, unlike the cars of the offline run.
  EXPECT_FLOAT_EQ(placed[0].position.z, 0);
  placed = Wave([&] { spawner.SpawonRatio(); });
  ASSERT_EQ(placed.size(), 2u);
  // A pair's message holds the first x, the first template index and the second x. The second
  // template is not sent but follows from the first: after index 3 comes (3 + 1) % 4 = 0.
  const std::vector<float>& pair = messages->sent.at(1);
  EXPECT_FLOAT_EQ(pair[0], placed[0].position.x);
  EXPECT_FLOAT_EQ(pair[2], placed[1].position.x);
  EXPECT_NE(placed[0].position.x, placed[1].position.x);
  EXPECT_EQ(placed[1].name, "Car" + std::to_string((int(pair[1]) + 1) % kTemplates));

  // The other phone again, with a pair received for the last template.
  OnlineSpawns::IsMaster = [] { return false; };
  PlayerPrefs::SetFloat(keys::EnimeCarPositionTWO, 1);
  PlayerPrefs::SetFloat(keys::EnimeCarPositionTWO__X, -3);
  // The last index is chosen to test the wrap: the second car must be template 0.
  PlayerPrefs::SetInt(keys::EnimeCarNumberTWO, 3);
  placed = Wave([&] {
    OnlineSpawns::ReceivedSpawn received;
    spawner.SpawonRatio();
  });
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_EQ(placed[0].name, "Car3");
  EXPECT_EQ(placed[1].name, "Car0");
  EXPECT_FLOAT_EQ(placed[1].position.x, -3);
  EXPECT_FLOAT_EQ(placed[1].position.y, kSpawnY);
  EXPECT_EQ(messages->sent.size(), 2u) << "the other phone sends nothing";
}

TEST_F(TrafficSpawnerTest, AStaleTemplateIndexIsReportedAndPlacesNothing) {
  SetDriving();
  PlayerPrefs::SetInt(keys::EnimeCarNumber, 7);
  {
    // The block keeps the marker alive through both the load and the frames after it, since the
    // shared car's timer, with delay 0, may tick in either.
    OnlineSpawns::ReceivedSpawn received;  // the tick places what arrived
    LoadScene("MultiplayerScene", [] { BuildTrafficScene({kNever, 0, kNever}); });
    Seconds(0.1);
  }
  EXPECT_EQ(CountTagged(run_tags::TrafficCar), 0);
  bool reported = false;
  for (const LogLine& line : Debug::Lines()) {
    reported |= line.level == LogLevel::Error && line.message.find("no traffic car template 7") != std::string::npos;
  }
  EXPECT_TRUE(reported);
  Debug::Clear();
}

TEST_F(TrafficSpawnerTest, TheOlderSpawnersFirstCarIsUsuallyTemplateZeroAndSometimesNone) {
  Random::InitState(21);
  LoadScene("BluetoothNormalMode", [] {
    auto* spawner = GameObject::Create("OldSpawner")->AddComponent<Enimey_Spawner>();
    spawner->transform().localPosition = {0, kSpawnY, 0};
    for (int i = 0; i < 5; ++i) spawner->Cars_Enimey.push_back(Tagged("Car" + std::to_string(i), run_tags::TrafficCar));
  });
  Enimey_Spawner& spawner = *Enimey_Spawner::ES;
  EXPECT_EQ(spawner.spawn_positions_X, (std::vector<float>{2.75f, 1, -1, -2.75f}));
  EXPECT_TRUE(spawner.IsInvoking("SpawonRatio"));
  // Wave steps frames, so a running timer would add cars to the counted waves.
  spawner.CancelInvoke();
  // An empty call clears away cars that are already on the road before counting starts.
  Wave([] {});
  int none = 0, templateZero = 0;
  constexpr int kTicks = 5000;
  for (int i = 0; i < kTicks; ++i) {
    const std::vector<Placed> wave = Wave([&] { spawner.SpawonRatio(); });
    ASSERT_FALSE(wave.empty()) << "the second car always comes";
    // One car means that the first was left out, so back() is the second car in either case.
    if (wave.size() == 1) ++none;
    if (wave.size() == 2 && wave[0].name == "Car0") ++templateZero;
    EXPECT_FLOAT_EQ(wave.back().angles.z, 180);
    EXPECT_FLOAT_EQ(wave.back().position.y, kSpawnY);
  }
  // The shares are of all ticks, including those without a first car: about 140 of 5000 have none,
  // and about 4000 start with template 0.
  EXPECT_NEAR(none / double(kTicks), 0.028, 0.01);
  EXPECT_NEAR(templateZero / double(kTicks), 0.80, 0.025);
}

}  // namespace
}  // namespace population_test

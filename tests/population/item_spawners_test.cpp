// The spawners of coins, coin shapes, speed-ups, obstacles, oil, energy
// cans, repair kits, fuel cans and barrels: where they place what, when
// they stop, and the shared draws of the online race.
#include <functional>
#include <set>

#include "PopulationFixture.h"
#include "population/OnlineSpawns.h"
#include "platform/core/World.h"
#include "population/EnergySpawnerNew.h"
#include "population/FuelCanSpawner.h"
#include "population/ObstaclesSpawner.h"
#include "population/SpawnCollectedCoinsAndPowerups.h"

namespace population_test {
namespace {

namespace tags = run_tags;

// Serves as a first delay in seconds, far past the 38 s that the longest test here runs, so a
// timer given it stays registered but does not fire. As a repeat period it makes a timer fire
// once.
constexpr float kNever = 1e6f;
// The spawners stand above the spawn points, so the two heights differ.
constexpr float kSpawnerY = 20;
// Spawner and template are turned by different angles, so the turn of a placed item tells which of
// the two it came from.
constexpr float kSpawnerTurn = 20;
constexpr float kTemplateTurn = 10;
// The spawners and the spawn points all have z = 0, so a placed item at 0.3 kept the z of its
// template.
constexpr float kTemplateZ = 0.3f;

GameObject* ItemTemplate(const std::string& name, const std::string& tag) {
  GameObject* go = Tagged(name, tag);
  go->transform.localPosition = {0, 0, kTemplateZ};
  go->transform.localEulerAngles = {0, 0, kTemplateTurn};
  return go;
}

// The component is added last, when the object already has its height and turn.
template <class T>
T* Spawner(const std::string& name) {
  GameObject* go = GameObject::Create(name);
  go->transform.localPosition = {0, kSpawnerY, 0};
  go->transform.localEulerAngles = {0, 0, kSpawnerTurn};
  return go->AddComponent<T>();
}

// Every spawner with its templates; the timers start after their delays
// only when `timers` is set (the fuel can spawner's own are cancelled
// otherwise, once it has started).
void BuildSpawnersScene(bool timers) {
  SpwonItemPositions* points = BuildRoadAndSpawnPoints();
  auto* coins = Spawner<SpawnCollectedCoinsAndPowerups>("CoinSpawner");
  coins->itemPositions = points;
  coins->CollectedCoins = ItemTemplate("Coin", tags::CollectedCoin);
  // Both shapes carry one tag, so the tests accept either and do not tell which was drawn.
  coins->CollectedCoinsOtherShapes = {ItemTemplate("ShapeA", "CoinShape"), ItemTemplate("ShapeB", "CoinShape")};
  coins->SpeedUpPowerups = ItemTemplate("SpeedUp", tags::SpeedUpPowerUps);
  // The delays go by position: single coins, then speed-ups, then shapes. With timers on, shapes
  // therefore start at 5.5 s, before the speed-ups at 7.5 s.
  coins->StartInstantiateObjects =
      timers ? std::vector<float>{3.5f, 7.5f, 5.5f} : std::vector<float>{kNever, kNever, kNever};
  auto* obstacles = Spawner<ObstaclesSpawner>("ObstacleSpawner");
  obstacles->itemPositions = points;
  obstacles->NewObstacles = {ItemTemplate("Barrier", tags::Obstacles), ItemTemplate("Oil", tags::OilSpot)};
  obstacles->StartInstantiateObjects = {timers ? 3 : kNever};
  auto* energy = Spawner<EnergySpawnerNew>("EnergySpawner");
  energy->itemPositions = points;
  energy->EnergyCan = ItemTemplate("EnergyCan", "EnergyCan");
  energy->FixTheCar = ItemTemplate("RepairKit", "RepairKit");
  energy->StartInstantiateObjects = timers ? std::vector<float>{5, 14} : std::vector<float>{kNever, kNever};
  auto* fuel = Spawner<FuelCanSpawner>("FuelCanSpawner");
  // The order matters: the online hand-over names a template by its index here, 1 for the fuel can
  // and 2 for the barrel. Index 0 has a tag that IsNewItem does not know, so if it were placed,
  // Tick would return nothing and the size checks would fail.
  fuel->Fuel_Can_Extra = {ItemTemplate("Unused", "Unused"), ItemTemplate("FuelCan", tags::GasCan),
                          ItemTemplate("Barrel", tags::BarrelCan)};
}

// Returns the first component that is a MonoBehaviour, so each spawner object should carry just
// one. An object of that name must already be in the scene, because the result of Find is used
// directly.
MonoBehaviour& SpawnerNamed(const std::string& name) {
  for (auto& c : GameObject::Find(name)->components()) {
    if (auto* m = dynamic_cast<MonoBehaviour*>(c.get())) return *m;
  }
  throw std::logic_error("no spawner " + name);
}

// Loads the spawners in `scene` with their timers held back.
void LoadSpawners(const std::string& scene) {
  LoadScene(scene, [] { BuildSpawnersScene(false); });
  // LoadScene has already run two frames, so the spawner has registered its timers by now;
  // cancelling before that would leave them to start later.
  SpawnerNamed("FuelCanSpawner").CancelInvoke();
}

// Templates carry the same tags as their copies, so they are ruled out first. Objects already
// waiting to be destroyed are skipped so that no item is counted twice.
bool IsNewItem(const GameObject& root) {
  static const std::set<std::string> kItemTags = {tags::CollectedCoin, "CoinShape",   tags::SpeedUpPowerUps,
                                                  tags::Obstacles,     tags::OilSpot, "EnergyCan",
                                                  "RepairKit",         tags::GasCan,  tags::BarrelCan};
  return !root.isTemplate() && kItemTags.count(root.tag()) && !World::Get().IsDestroyPending(root);
}

// Holds plain values rather than the object, which Tick destroys before it returns.
struct Placed {
  std::string tag;
  Vector3 position;
  float turn;
};

// What one tick of `operation` created (new objects with an item's tag),
// cleared away afterwards.
std::vector<Placed> Tick(const std::string& spawner, const std::string& operation) {
  // Runs the operation directly instead of waiting for its timer, so a test decides exactly how
  // many ticks happen.
  EXPECT_TRUE(SpawnerNamed(spawner).CallOperation(operation));
  std::vector<Placed> placed;
  for (GameObject* root : World::Get().roots()) {
    if (!IsNewItem(*root)) continue;
    placed.push_back({root->tag(), root->transform.position(), root->transform.eulerAngles().z});
    Destroy(root);
  }
  // This frame lets the destroyed items go, so the next tick starts from an empty road. Whatever
  // the caller set up, such as a ReceivedSpawn, is still in force during it.
  Frames(1);
  return placed;
}

using ItemSpawnersTest = SpawnerTest;

// Each item is ticked 200 times and the x positions and tags are gathered in sets. Comparing whole
// sets checks both directions: every permitted lane or tag turned up, and no other did.
TEST_F(ItemSpawnersTest, RunPlacementByItem) {
  struct Case {
    const char* spawner;
    const char* operation;
    std::set<std::string> tags;  // what it may create
    bool lastLane;               // may use the last spawn point on three lanes
    float z, turn;
  };
  const Case cases[] = {
      {"CoinSpawner", "InstantiateCollectedOneCoins", {tags::CollectedCoin}, false, kTemplateZ, kSpawnerTurn},
      {"CoinSpawner", "InstantiateCollectedCoinsOtherShapes", {"CoinShape"}, false, kTemplateZ, kSpawnerTurn},
      {"CoinSpawner", "InstantiateSpeedUpPowerups", {tags::SpeedUpPowerUps}, false, kTemplateZ, kTemplateTurn},
      {"ObstacleSpawner", "InstantiateObstacles", {tags::Obstacles, tags::OilSpot}, false, kTemplateZ, kTemplateTurn},
      {"EnergySpawner", "InstantiateFuleCan", {"EnergyCan"}, true, 0, kSpawnerTurn},
      {"EnergySpawner", "InstantiateFixTheCar", {"RepairKit"}, true, 0, kTemplateTurn},
  };
  // A fixed seed makes the draws the same on each run, so the test cannot miss a lane on one run
  // and find it on another.
  Random::InitState(8);
  SetDriving();
  LoadSpawners("NewGamePlay");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    std::set<float> xs;
    std::set<std::string> made;
    for (int i = 0; i < 200; ++i) {
      const std::vector<Placed> placed = Tick(c.spawner, c.operation);
      // An ASSERT, since the lines below read placed[0].
      ASSERT_EQ(placed.size(), 1u);
      xs.insert(placed[0].position.x);
      made.insert(placed[0].tag);
      EXPECT_FLOAT_EQ(placed[0].position.y, kSpawnY);
      EXPECT_FLOAT_EQ(placed[0].position.z, c.z);
      EXPECT_FLOAT_EQ(placed[0].turn, c.turn);
    }
    EXPECT_EQ(made, c.tags);
    // The first three entries of kLaneX give x = 3, 1 and -1; taking four adds -3, the lane that
    // only the energy cans and repair kits may use on a three-lane road.
    std::set<float> lanes(kLaneX, kLaneX + (c.lastLane ? 4 : 3));
    EXPECT_EQ(xs, lanes);
  }
}

TEST_F(ItemSpawnersTest, OnFourLanesRoadItemsUseEverySpawnPoint) {
  Random::InitState(8);
  SetDriving();
  LoadSpawners("NewGamePlay");
  // The road is built with three lanes, so both flags are switched after loading to make it a
  // four-lane one.
  TestMovement::inst->ThreeWayes = false;
  TestMovement::inst->FourWayes = true;
  std::set<float> xs;
  // The at(0) throws when a tick placed nothing, which fails the test instead of reading past the
  // end.
  for (int i = 0; i < 200; ++i) xs.insert(Tick("ObstacleSpawner", "InstantiateObstacles").at(0).position.x);
  EXPECT_EQ(xs, std::set<float>(kLaneX, kLaneX + 4));
}

// The scene gives this spawner no spawn points. Its items stand at its own height of 20 instead of
// 14, and the outer positions are 2.75 rather than the lanes' 3.
TEST_F(ItemSpawnersTest, FuelCansAndBarrelsTakeTheirFixedPositionsAtTheSpawnersHeight) {
  Random::InitState(8);
  SetDriving();
  LoadSpawners("NewGamePlay");
  for (const auto& [operation, tag] :
       {std::pair{"InstantiateFuleCan", tags::GasCan}, std::pair{"InstantiateBarrelCan", tags::BarrelCan}}) {
    SCOPED_TRACE(operation);
    std::set<float> xs;
    for (int i = 0; i < 100; ++i) {
      const std::vector<Placed> placed = Tick("FuelCanSpawner", operation);
      ASSERT_EQ(placed.size(), 1u);
      EXPECT_EQ(placed[0].tag, tag);
      EXPECT_FLOAT_EQ(placed[0].position.y, kSpawnerY);
      EXPECT_FLOAT_EQ(placed[0].turn, kTemplateTurn);
      xs.insert(placed[0].position.x);
    }
    // Exact comparison of floats works here because 2.75 and 1 have exact binary forms.
    EXPECT_EQ(xs, (std::set<float>{2.75f, 1, -1, -2.75f}));
  }
}

// Once the run stops nothing more appears; some ticks cancel timers, the
// others are skipped each time.
TEST_F(ItemSpawnersTest, AStoppedRunGetsNothingNew) {
  struct Case {
    const char* spawner;
    const char* operation;
    // The timers of this spawner that must still be registered after the tick. An empty list means
    // that none may be. The fuel can spawner's are cancelled in LoadSpawners, so its lists are
    // empty from the start.
    std::vector<const char*> timersLeft;
  };
  const Case cases[] = {
      {"CoinSpawner",
       "InstantiateCollectedOneCoins",
       {"InstantiateCollectedOneCoins", "InstantiateSpeedUpPowerups", "InstantiateCollectedCoinsOtherShapes"}},
      {"CoinSpawner",
       "InstantiateCollectedCoinsOtherShapes",
       {"InstantiateCollectedOneCoins", "InstantiateSpeedUpPowerups", "InstantiateCollectedCoinsOtherShapes"}},
      {"CoinSpawner", "InstantiateSpeedUpPowerups", {}},
      {"ObstacleSpawner", "InstantiateObstacles", {}},
      {"EnergySpawner", "InstantiateFuleCan", {"InstantiateFuleCan", "InstantiateFixTheCar"}},
      {"EnergySpawner", "InstantiateFixTheCar", {}},
      {"FuelCanSpawner", "InstantiateFuleCan", {}},
      {"FuelCanSpawner", "InstantiateBarrelCan", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    // Each case needs a fresh world, because a tick may have cancelled timers. The framework also
    // calls SetUp before the body and TearDown after it, so both have to cope with running twice
    // in a row.
    SetUp();
    SetDriving();
    LoadSpawners("NewGamePlay");
    // Set only after loading, so the spawners start in a running game and register their timers
    // before the run stops.
    PlayerPrefs::SetString(keys::IsGameOverHappened, prefs::kTrue);
    EXPECT_TRUE(Tick(c.spawner, c.operation).empty());
    MonoBehaviour& spawner = SpawnerNamed(c.spawner);
    int running = 0;
    for (const char* timer :
         {"InstantiateCollectedOneCoins", "InstantiateSpeedUpPowerups", "InstantiateCollectedCoinsOtherShapes",
          "InstantiateObstacles", "InstantiateFuleCan", "InstantiateFixTheCar", "InstantiateBarrelCan"}) {
      running += spawner.IsInvoking(timer);
    }
    // The count over all seven names together with the check of each listed one proves that
    // exactly the listed timers run. The count alone would accept a wrong timer in place of a
    // right one.
    EXPECT_EQ(running, static_cast<int>(c.timersLeft.size()));
    for (const char* timer : c.timersLeft) EXPECT_TRUE(spawner.IsInvoking(timer)) << timer;
    TearDown();
  }
}

TEST_F(ItemSpawnersTest, TimersRunOnTheirPeriods) {
  SetDriving();
  LoadScene("NewGamePlay", [] { BuildSpawnersScene(true); });
  std::map<std::string, int> created;
  // 38 s: coins at 3.5 + 3.5k (10), shapes at 5.5 + 5.5k (6), speed-ups at
  // 7.5 + 10k (4), obstacles at 3 + 4.5k (8), energy cans at 5 + 5k (7),
  // repair kits at 14 + 20k (2), fuel cans at 6 + 10k (4), barrels at 32 (1).
  while (Time::time() < 38) {
    Frames(1);
    for (GameObject* root : World::Get().roots()) {
      if (!IsNewItem(*root)) continue;
      ++created[root->tag()];
      // Removing each item as soon as it is counted keeps it from being counted again in the next
      // frame.
      Destroy(root);
    }
  }
  EXPECT_EQ(created[tags::CollectedCoin], 10);
  EXPECT_EQ(created["CoinShape"], 6);
  EXPECT_EQ(created[tags::SpeedUpPowerUps], 4);
  // Which of the two templates is placed is drawn at random, so only their sum is fixed.
  EXPECT_EQ(created[tags::Obstacles] + created[tags::OilSpot], 8);
  EXPECT_EQ(created["EnergyCan"], 7);
  EXPECT_EQ(created["RepairKit"], 2);
  EXPECT_EQ(created[tags::GasCan], 4);
  EXPECT_EQ(created[tags::BarrelCan], 1);
}

// The online race: the master sends what it placed, the other phone places
// what it last received (heights per item), a stale index is reported.
TEST_F(ItemSpawnersTest, SharedItemsFollowTheMastersDraws) {
  struct Case {
    const char* spawner;
    const char* operation;
    std::function<void()> received;  // what the other phone last received
    const char* tag;                 // what it places
    float x, y;
    float masterY;  // the height the master places at
  };
  // A received shape tick places an ordinary coin, not a shape. Received coins, speed-ups and
  // repair kits stand at the spawner's height of 20 while the master's stand at 14; obstacles and
  // barrels have the same height on both phones.
  const Case cases[] = {
      {"CoinSpawner", "InstantiateCollectedOneCoins",
       [] { PlayerPrefs::SetFloat(keys::CollectedCoinsAndSpeedUpPositions, 1); }, tags::CollectedCoin, 1, kSpawnerY,
       kSpawnY},
      {"CoinSpawner", "InstantiateCollectedCoinsOtherShapes",
       [] { PlayerPrefs::SetFloat(keys::CollectedCoinsAndSpeedUpPositions, -1); }, tags::CollectedCoin, -1, kSpawnerY,
       kSpawnY},
      {"CoinSpawner", "InstantiateSpeedUpPowerups",
       [] { PlayerPrefs::SetFloat(keys::CollectedCoinsAndSpeedUpPositions, 3); }, tags::SpeedUpPowerUps, 3, kSpawnerY,
       kSpawnY},
      {"ObstacleSpawner", "InstantiateObstacles",
       [] {
         // The position is handed over as an x value, the template as an index: 1 picks the oil
         // spot from NewObstacles.
         PlayerPrefs::SetFloat(keys::ObstaclesPosition, -3);
         PlayerPrefs::SetInt(keys::ObstaclesNumber, 1);
       },
       tags::OilSpot, -3, kSpawnY, kSpawnY},
      {"EnergySpawner", "InstantiateFixTheCar", [] { PlayerPrefs::SetFloat(keys::FixAndEnergyPositions, 1); },
       "RepairKit", 1, kSpawnerY, kSpawnY},
      {"FuelCanSpawner", "InstantiateBarrelCan",
       [] {
         // Here both values are indices: position 3 is the last x of the spawner, -2.75, and
         // number 2 is the barrel in Fuel_Can_Extra.
         PlayerPrefs::SetInt(keys::BarrelCanPosition, 3);
         PlayerPrefs::SetInt(keys::BarrelCanNumber, 2);
       },
       tags::BarrelCan, -2.75f, kSpawnerY, kSpawnerY},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    SetUp();
    SetDriving();
    // The objects are those of the run's tests; only the scene name differs.
    LoadSpawners("MultiplayerScene");

    c.received();
    EXPECT_TRUE(Tick(c.spawner, c.operation).empty()) << "the other phone's own tick places nothing";
    std::vector<Placed> placed;
    {
      // Marks the tick as caused by an arriving message for as long as it lives. The block ends it
      // before the master's turn, which must place by its own draw.
      OnlineSpawns::ReceivedSpawn arrived;
      placed = Tick(c.spawner, c.operation);
    }
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].tag, c.tag);
    EXPECT_FLOAT_EQ(placed[0].position.x, c.x);
    EXPECT_FLOAT_EQ(placed[0].position.y, c.y);
    EXPECT_FLOAT_EQ(placed[0].turn, kTemplateTurn);

    // Comes after the checks of the other phone, since the role stays until TearDown resets it for
    // the next case.
    RecordedMessages* messages = BecomeMaster();
    placed = Tick(c.spawner, c.operation);
    ASSERT_EQ(placed.size(), 1u);
    ASSERT_EQ(messages->sent.size(), 1u);
    EXPECT_FLOAT_EQ(placed[0].position.y, c.masterY);
    const std::vector<float>& sent = messages->sent[0];
    // Compared as a std::string, because comparing the two character pointers would not compare
    // the text.
    if (std::string(c.spawner) == "FuelCanSpawner") {
      // The lane index and the barrel's template index.
      EXPECT_FLOAT_EQ(
          GameObject::Find(c.spawner)->GetComponent<FuelCanSpawner>()->spawn_positions_X.at(size_t(sent[0])),
          placed[0].position.x);
      EXPECT_EQ(sent[1], 2);
    } else {
      // The other messages carry the x itself first. The draw is not seeded, so the test compares
      // what was sent with what was placed instead of with a fixed lane.
      EXPECT_FLOAT_EQ(sent[0], placed[0].position.x);
    }
    TearDown();
  }
}

TEST_F(ItemSpawnersTest, AStaleHandOverIndexIsReportedAndPlacesNothing) {
  SetDriving();
  LoadSpawners("MultiplayerScene");
  PlayerPrefs::SetInt(keys::ObstaclesNumber, 5);
  PlayerPrefs::SetInt(keys::FulePosition, 9);
  // A valid template index, so that the position 9 is the only thing wrong with the fuel can's
  // values.
  PlayerPrefs::SetInt(keys::FuleNumber, 1);
  MonoBehaviour& obstacles = SpawnerNamed("ObstacleSpawner");
  // Goes through a timer rather than CallOperation, as the test reads the outcome from the log. A
  // delay of 0 with a period of kNever gives one call, hence one error per spawner.
  obstacles.InvokeRepeating("InstantiateObstacles", 0, kNever);
  SpawnerNamed("FuelCanSpawner").InvokeRepeating("InstantiateFuleCan", 0, kNever);
  {
    // Has to outlive the frames in which the timers fire; without it the ticks would count as the
    // phone's own and place nothing without reading the indices.
    OnlineSpawns::ReceivedSpawn arrived;
    Frames(2);
  }
  std::vector<std::string> errors;
  for (const LogLine& line : Debug::Lines()) {
    if (line.level == LogLevel::Error) errors.push_back(line.message);
  }
  // Exactly one error per spawner, expected in the order in which the timers were registered.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("ObstaclesSpawner: there is no template 5 (2 templates)"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("FuelCanSpawner: there is no x position 9"), std::string::npos) << errors[1];
  EXPECT_EQ(CountTagged(tags::Obstacles) + CountTagged(tags::OilSpot) + CountTagged(tags::GasCan), 0);
  // The errors were expected, so they are taken out of the log before the test ends.
  Debug::Clear();
}

}  // namespace
}  // namespace population_test

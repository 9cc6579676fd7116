// Physics through the real frame loop: bodies, colliders, contact callbacks
// and ray casts.
#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "EngineFixture.h"
#include "platform/core/GameObject.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/physics/Colliders2D.h"
#include "platform/physics/Colliders3D.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

using namespace engine;

namespace {

// Each contact callback a Listener gets becomes one of these records, appended to heard in
// delivery order, while solid contacts also store their Collision in collisions. Both vectors sit
// at file level so a test can read them after the frames have run, and PhysicsTest::SetUp empties
// them. Tests build objects with Object and Box, run frames, then check the journal through Count
// or entry by entry. The rest of the tests read transforms, bodies or ray hits directly.
struct Heard {
  std::string what;  // "trigger" or "collision"
  std::string self;
  std::string other;
  ColliderKind otherKind;
  // Frame in which the callback ran. With 1/60 s frames and 0.02 s steps a frame holds at most one
  // step, so equal frame numbers also mean the same step.
  long frame;
};
std::vector<Heard> heard;
// Copies of what OnCollisionEnter received, solid contacts only, in the same order as the
// "collision" records in heard.
std::vector<Collision> collisions;

// Records every contact callback its object gets; at the first one it may
// switch off the listed objects other than the one it heard of.
class Listener : public Script<Listener> {
 public:
  // Names, not pointers: React looks them up at the moment of the callback, so objects created
  // after the listener can be listed too.
  std::vector<std::string> switchOffOthers;
  bool destroyInstead = false;  // Destroy() them rather than deactivate
  // The record is written before React runs, so the entry is in the journal even when the reaction
  // removes objects.
  void OnTriggerEnter(Collider& other) override {
    heard.push_back({"trigger", gameObject().name, other.gameObject().name, other.kind(), Time::frameCount()});
    React(other.gameObject().name);
  }
  void OnCollisionEnter(Collision& c) override {
    heard.push_back({"collision", gameObject().name, c.gameObject().name, c.collider->kind(), Time::frameCount()});
    collisions.push_back(c);
    React(c.gameObject().name);
  }

 private:
  // Acts on the first callback only, since the list is emptied at the end. With {"first",
  // "second"} and a first callback about "second", only "first" is removed.
  void React(const std::string& heardOf) {
    for (const std::string& name : switchOffOthers) {
      GameObject* go = GameObject::Find(name);
      // Find gives null for an object that is missing or already inactive, and the object just
      // heard of must stay so that its own side of the contact can still be delivered.
      if (!go || name == heardOf) continue;
      if (destroyInstead) {
        Destroy(go);
      } else {
        go->SetActive(false);
      }
    }
    switchOffOthers.clear();
  }
};

// A traffic car that, on meeting another, ignores that pair from then on.
class Merger : public Script<Merger> {
 public:
  // Counts callbacks on this object alone. Merger writes nothing to heard, so tests using it must
  // read this field instead of Count.
  int heardCount = 0;
  void OnCollisionEnter(Collision& c) override {
    ++heardCount;
    // c.collider belongs to the other object and GetComponent finds the first collider on this
    // one. When both sides carry a Merger, the second call ignores a pair that is already ignored.
    Physics::IgnoreCollision(*c.collider, *gameObject().GetComponent<Collider>());
  }
};

// Static stands for an object with no Rigidbody at all. The other two both have one and differ
// only in isKinematic.
enum class BodyType { Static, Kinematic, Dynamic };

class PhysicsTest : public EngineTest {
 protected:
  // The journals are globals that outlive a test, so entries from the previous one would spoil
  // every count if they were not cleared here. One test also calls this by hand between two
  // passes.
  void SetUp() override {
    EngineTest::SetUp();
    heard.clear();
    collisions.clear();
  }

  // Makes an object with a Listener already on it, tagged with its own name, but without a
  // collider, which the caller adds afterwards. The position is set before any component is added,
  // so the body never exists at the origin first.
  static GameObject* Object(const std::string& name, Vector3 at, BodyType body = BodyType::Static) {
    GameObject* go = GameObject::Create(name);
    go->SetTag(name);
    go->transform.localPosition = at;
    go->AddComponent<Listener>();
    if (body != BodyType::Static) go->AddComponent<Rigidbody>()->isKinematic = body == BodyType::Kinematic;
    return go;
  }
  // The size is given in the plane and the depth is fixed at 1. Fields are set after AddComponent,
  // so the collider first exists with its default size.
  static BoxCollider* Box(GameObject* go, Vector2 size = {1, 1}, bool trigger = false) {
    auto* box = go->AddComponent<BoxCollider>();
    box->size = {size.x, size.y, 1};
    box->isTrigger = trigger;
    return box;
  }
  // Counts one direction only: what self heard about other. A contact reported to both sides
  // therefore needs two calls with the names swapped.
  static int Count(const std::string& what, const std::string& self, const std::string& other) {
    int n = 0;
    for (const Heard& h : heard) n += h.what == what && h.self == self && h.other == other;
    return n;
  }
  // Converts to 1/60 s frames, rounding so that float error cannot drop a frame: 1.7 s gives 102
  // frames.
  static void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60))); }
};

// ---- entries ---------------------------------------------------------------

TEST_F(PhysicsTest, TriggerEntryIsReportedOnceToBothObjectsAndAgainAfterLeaving) {
  GameObject* car = Object("Player", {-3, 0}, BodyType::Dynamic);
  car->AddComponent<CapsuleCollider>();
  GameObject* coin = Object("CollectedCoin", {0, 0});
  auto* coinBox = Box(coin, {1, 1}, true);

  car->GetComponent<Rigidbody>()->SetVelocity({4, 0, 0});
  Seconds(1);  // drives into the coin and stays inside it for a while
  // About a second at 4 units/s has brought the car from x = -3 to about x = 1. It is stopped here
  // so that the changes to the coin below are the only thing that could cause another entry.
  car->GetComponent<Rigidbody>()->SetVelocity({});
  // Together with the scale on the next line the coin grows from 1 to 1.8 wide. Had the rebuilt
  // shape counted as leaving and entering again, the counts below would be 2.
  coinBox->size = {1.5f, 1.5f, 1};  // reshaped while touching: still the same entry
  coin->transform.localScale = {1.2f, 1.2f, 1};
  Seconds(0.5f);
  EXPECT_EQ(Count("trigger", "Player", "CollectedCoin"), 1);
  EXPECT_EQ(Count("trigger", "CollectedCoin", "Player"), 1);
  // Exactly one record for each side, so nothing else was reported under any other name or as a
  // solid collision.
  ASSERT_EQ(heard.size(), 2u);
  for (const Heard& h : heard) {
    EXPECT_EQ(h.otherKind, h.self == "Player" ? ColliderKind::Box : ColliderKind::Capsule);
  }

  // Three frames are 0.05 s and hold at least two fixed steps, so the car is seen outside the coin
  // before it is put back. Without those frames there would be no exit, and so no second entry.
  car->transform.localPosition = {-3, 0, 0};
  Frames(3);
  car->transform.localPosition = {0, 0, 0};
  Frames(3);
  EXPECT_EQ(Count("trigger", "Player", "CollectedCoin"), 2);
}

TEST_F(PhysicsTest, SolidContactIsReportedOnceWhilePushingWithWhatItHit) {
  GameObject* car = Object("Player", {-3, 0}, BodyType::Dynamic);
  Box(car);
  Box(Object("Obstacles", {0, 0}), {1, 1});

  // The velocity is set anew each frame because the contact takes it away. Over 1.5 s the car
  // would cover 7.5 units, but the gap between the faces is only 2, so most of the loop is spent
  // pushing.
  for (int i = 0; i < 90; ++i) {  // keeps driving into the obstacle
    car->GetComponent<Rigidbody>()->SetVelocity({5, 0, 0});
    Frames(1);
  }
  EXPECT_EQ(Count("collision", "Player", "Obstacles"), 1);
  EXPECT_EQ(Count("collision", "Obstacles", "Player"), 1);
  // Two unit boxes touch when their centres are 1 apart, so the car rests near x = -1. The limit
  // leaves 0.1 of slack.
  EXPECT_LT(car->transform.position().x, -0.9f);  // stopped at the obstacle

  ASSERT_EQ(collisions.size(), 2u);
  // Which side hears first is not assumed. Inside a Collision gameObject() is the other party, so
  // the record naming "Obstacles" is the one the car received.
  const Collision& seenByCar = collisions[0].gameObject().name == "Obstacles" ? collisions[0] : collisions[1];
  const Collision& seenByObstacle = collisions[0].gameObject().name == "Obstacles" ? collisions[1] : collisions[0];
  // This field holds the other party's body, hence null for the car, which hit an object without a
  // Rigidbody, and the car's own body for the obstacle.
  EXPECT_EQ(seenByCar.rigidbody, nullptr);
  EXPECT_EQ(seenByObstacle.rigidbody, car->GetComponent<Rigidbody>());
  EXPECT_EQ(&seenByCar.transform(), &GameObject::Find("Obstacles")->transform);
  // The value is the hearer's velocity minus the other's: 5 - 0 for the car, 0 - 5 for the
  // obstacle. It has to be taken before the contact is resolved, because afterwards the car has
  // stopped.
  EXPECT_NEAR(seenByCar.relativeVelocity.x, 5, 1e-3);
  EXPECT_NEAR(seenByObstacle.relativeVelocity.x, -5, 1e-3);
  ASSERT_GT(seenByCar.contactCount(), 0);
  // The normal points towards the object that hears the contact. The contact point below lies on
  // the obstacle's left face, at x = -0.5.
  EXPECT_NEAR(seenByCar.contacts[0].normal.x, -1, 1e-3);  // pushes the car back
  EXPECT_NEAR(seenByCar.contacts[0].point.x, -0.5f, 0.1f);
  EXPECT_EQ(seenByCar.contacts[0].thisCollider, car->GetComponent<BoxCollider>());
}

struct RuleCase {
  const char* name;
  BodyType mover;
  bool moverTrigger;
  BodyType target;
  bool targetTrigger;
  const char* expected;  // what both objects hear, or "" for nothing
};

// GoogleTest finds this overload by argument type and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class ContactRulesTest : public PhysicsTest, public ::testing::WithParamInterface<RuleCase> {};

// Checks all four counts in every case, so a pair expected to trigger must also stay silent as a
// collision, and an empty expectation means that neither side hears anything.
TEST_P(ContactRulesTest, PairReportsByBodyTypes) {
  const RuleCase& c = GetParam();
  // The mover starts 5 units off, and three frames pass before it is moved, so both colliders have
  // joined the world apart and the contact can only begin with the move.
  GameObject* mover = Object("mover", {-5, 0}, c.mover);
  Box(mover, {1, 1}, c.moverTrigger);
  Box(Object("target", {0, 0}, c.target), {1, 1}, c.targetTrigger);
  Frames(3);
  // Unit boxes with centres 0.3 apart overlap by 0.7, deep enough that the result does not depend
  // on exact touching.
  mover->transform.localPosition = {0.3f, 0, 0};  // moved by its transform, as the road moves
  Frames(10);

  const std::string expected = c.expected;
  const int triggers = expected == "trigger" ? 1 : 0;
  const int solids = expected == "collision" ? 1 : 0;
  EXPECT_EQ(Count("trigger", "mover", "target"), triggers);
  EXPECT_EQ(Count("trigger", "target", "mover"), triggers);
  EXPECT_EQ(Count("collision", "mover", "target"), solids);
  EXPECT_EQ(Count("collision", "target", "mover"), solids);
}

// The table comes down to two rules: a pair with a trigger reports when at least one side has a
// Rigidbody, and a solid pair reports only when at least one side is dynamic. The function at the
// end turns each name into a test name, so names must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Physics, ContactRulesTest,
    ::testing::Values(RuleCase{"StaticTriggerOnStatic", BodyType::Static, true, BodyType::Static, false, ""},
                      RuleCase{"StaticTriggerOnDynamic", BodyType::Static, true, BodyType::Dynamic, false, "trigger"},
                      RuleCase{"KinematicIntoStaticTrigger", BodyType::Kinematic, false, BodyType::Static, true,
                               "trigger"},
                      RuleCase{"KinematicTriggerOnKinematic", BodyType::Kinematic, true, BodyType::Kinematic, false,
                               "trigger"},
                      RuleCase{"KinematicIntoStaticSolid", BodyType::Kinematic, false, BodyType::Static, false, ""},
                      RuleCase{"KinematicIntoKinematicSolid", BodyType::Kinematic, false, BodyType::Kinematic, false,
                               ""},
                      RuleCase{"DynamicIntoStaticSolid", BodyType::Dynamic, false, BodyType::Static, false,
                               "collision"},
                      RuleCase{"KinematicIntoDynamicSolid", BodyType::Kinematic, false, BodyType::Dynamic, false,
                               "collision"},
                      RuleCase{"DynamicTriggerOnDynamic", BodyType::Dynamic, true, BodyType::Dynamic, false,
                               "trigger"}),
    [](const auto& info) { return std::string(info.param.name); });

// A pair with a dynamic body is judged on the poses the step starts from,
// one of kinematic and static bodies on the poses it ends with. The mover
// starts 2 left of the target and covers 0.8 a step: it overlaps from the
// end of the second step.
struct MomentCase {
  const char* name;
  BodyType mover;
  bool moverTrigger;
  BodyType target;
  bool targetTrigger;
  // Number of the step, counted from 1 after the velocity is set, in which both sides must hear
  // the entry.
  long enteringStep;
};

void PrintTo(const MomentCase& c, std::ostream* os) { *os << c.name; }

class TriggerMomentTest : public PhysicsTest, public ::testing::WithParamInterface<MomentCase> {};

TEST_P(TriggerMomentTest, EntryArrivesAtTheStepItsBodiesAreJudgedIn) {
  const MomentCase& c = GetParam();
  GameObject* mover = Object("mover", {-2, 0}, c.mover);
  Box(mover, {1, 1}, c.moverTrigger);
  Box(Object("target", {0, 0}, c.target), {1, 1}, c.targetTrigger);
  // A frame exactly as long as the fixed step runs one step, so differences between frame numbers
  // count steps. This first one runs with the mover at rest, 1 unit short of touching.
  Engine::Frame(Time::fixedDeltaTime);
  ASSERT_TRUE(heard.empty());
  // 40 units/s over 0.02 s is 0.8 a step. The mover is at -1.2 after the first step, still 0.2
  // short, and at -0.4 after the second, overlapping. Judged on the end pose that gives step 2,
  // judged on the start pose step 3.
  mover->GetComponent<Rigidbody>()->SetVelocity({40, 0, 0});
  const long first = Time::frameCount();
  // Four steps go one past the latest expected entry, so a late or repeated callback would still
  // show up in the size check.
  for (int step = 0; step < 4; ++step) Engine::Frame(Time::fixedDeltaTime);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].frame - first, c.enteringStep);
  EXPECT_EQ(heard[1].frame, heard[0].frame);
}

// Only the presence of a dynamic body decides between 3 and 2. Which side is the trigger makes no
// difference.
INSTANTIATE_TEST_SUITE_P(
    Physics, TriggerMomentTest,
    ::testing::Values(MomentCase{"DynamicIntoStaticTrigger", BodyType::Dynamic, false, BodyType::Static, true, 3},
                      MomentCase{"DynamicTriggerOnKinematic", BodyType::Dynamic, true, BodyType::Kinematic, false, 3},
                      MomentCase{"KinematicIntoStaticTrigger", BodyType::Kinematic, false, BodyType::Static, true, 2},
                      MomentCase{"KinematicTriggerOnKinematic", BodyType::Kinematic, true, BodyType::Kinematic, false,
                                 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Wherever the triggers lie, the entries of a step come in the order of the
// colliders' handles, each heard first by the collider with the smaller one.
TEST_F(PhysicsTest, EntriesOfOneStepComeInTheOrderOfTheirHandles) {
  // The car's box is 4 tall and spans y from -2 to 2, enough to cover all three triggers when it
  // jumps to the origin, so that their entries begin in one step.
  GameObject* car = Object("car", {-9, 0}, BodyType::Dynamic);
  Box(car, {1, 4});
  std::vector<std::pair<Handle, std::string>> colliders{{car->GetComponent<Collider>()->handle(), "car"}};
  for (const char* name : {"top", "middle", "bottom"}) {
    // The car already fills slot 0, so size() - 1 runs 0, 1, 2 and the triggers land at y = 1.2, 0
    // and -1.2.
    const float y = 1.2f - 1.2f * static_cast<float>(colliders.size() - 1);
    colliders.push_back({Box(Object(name, {0, y}), {0.5f, 0.5f}, true)->handle(), name});
  }
  Frames(2);
  car->transform.localPosition = {0, 0, 0};
  Frames(2);

  const Handle carHandle = colliders[0].first;
  auto order = [](Handle h) { return std::pair{h.index, h.generation}; };
  // Puts the smaller handle first so that a pair has one key whichever side it is seen from. With
  // the car at index 5 and triggers at 3 and 7, the keys start (3, 5) and (5, 7), and the trigger
  // at 3 comes first.
  auto pairKey = [&](Handle other) {
    const auto a = order(carHandle), b = order(other);
    return a < b ? std::pair{a, b} : std::pair{b, a};
  };
  // Sorting starts after slot 0, because the car is part of every pair and must stay where
  // carHandle was read from.
  std::sort(colliders.begin() + 1, colliders.end(), [&](auto& x, auto& y) { return pairKey(x.first) < pairKey(y.first); });
  std::vector<std::string> expected;
  for (size_t i = 1; i < colliders.size(); ++i) {
    const std::string& name = colliders[i].second;
    const bool carFirst = order(carHandle) < order(colliders[i].first);
    // "car<top" reads as the car hearing of top. Each pair gives two entries in a row, the side
    // with the smaller handle first.
    expected.push_back(carFirst ? "car<" + name : name + "<car");
    expected.push_back(carFirst ? name + "<car" : "car<" + name);
  }
  std::vector<std::string> got;
  for (const Heard& h : heard) got.push_back(h.self + "<" + h.other);
  // Comparing the whole list also catches missing and extra callbacks, not only a wrong order.
  EXPECT_EQ(got, expected);
}

TEST_F(PhysicsTest, ADestroyedTriggerLeavesNothingBehind) {
  GameObject* car = Object("car", {0, 0}, BodyType::Dynamic);
  Box(car);
  GameObject* old = Object("old", {0, 0});
  Box(old, {2, 2}, true);
  Frames(2);
  ASSERT_EQ(Count("trigger", "car", "old"), 1);
  Destroy(old);
  Frames(2);
  RaycastHit hit;
  // The ray would meet the old trigger's edge at x = -1 before the car's at x = -0.5, so hitting
  // the car shows that the trigger's shape is gone from the queries too.
  ASSERT_TRUE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, 10, hit));
  EXPECT_EQ(hit.collider->gameObject().name, "car");

  // Same place and size as the destroyed one, so a contact left over from it would show as a
  // missing entry for "new" or a second one for "old".
  Box(Object("new", {0, 0}), {2, 2}, true);  // where the old one was
  Frames(3);
  EXPECT_EQ(Count("trigger", "car", "new"), 1);
  EXPECT_EQ(Count("trigger", "car", "old"), 1);
  ASSERT_TRUE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, 10, hit));
  EXPECT_EQ(hit.collider->gameObject().name, "new");
}

TEST_F(PhysicsTest, TwoContactsBeginningInOneStepAreBothDelivered) {
  GameObject* car = Object("Player", {-5, 0}, BodyType::Dynamic);
  Box(car);
  // The neighbours sit at y = 0.8 and -0.8, so each overlaps the car's box at the origin by 0.2
  // while they stay 0.6 apart and never meet each other.
  Box(Object("Enimey_Car_Empalance", {0, 0.8f}, BodyType::Dynamic));
  Box(Object("Obstacles", {0, -0.8f}));
  Frames(3);
  car->transform.localPosition = {0, 0, 0};  // lands on both at once
  Frames(3);

  EXPECT_EQ(Count("collision", "Player", "Enimey_Car_Empalance"), 1);
  EXPECT_EQ(Count("collision", "Player", "Obstacles"), 1);
  std::vector<long> carFrames;
  for (const Heard& h : heard) {
    if (h.self == "Player") carFrames.push_back(h.frame);
  }
  ASSERT_EQ(carFrames.size(), 2u);
  // Equal frames mean that both contacts were delivered in the same step, not one put off to the
  // next.
  EXPECT_EQ(carFrames[0], carFrames[1]);
}

TEST_F(PhysicsTest, ContactWithAnObjectSwitchedOffOrDestroyedEarlierInTheStepIsNotDelivered) {
  for (bool destroy : {false, true}) {
    // Called by hand because the loop runs two scenarios in one test: without it the entries of
    // the first pass would be counted in the second.
    SetUp();
    GameObject* car = Object("Player", {-5, 0}, BodyType::Dynamic);
    // 3 tall, it spans y from -1.5 to 1.5 and reaches both coins, at 1 and -1, in the same step.
    Box(car, {1, 3});
    Box(Object("first", {0, 1}), {1, 1}, true);
    Box(Object("second", {0, -1}), {1, 1}, true);
    // Whichever coin the car hears of first, its reaction removes the other
    // one before that contact is delivered.
    car->GetComponent<Listener>()->switchOffOthers = {"first", "second"};
    car->GetComponent<Listener>()->destroyInstead = destroy;
    Frames(3);
    car->transform.localPosition = {0, 0, 0};
    Frames(3);

    int carEntries = 0;
    // The loop counts what the car itself heard. The coin's side of the same contact is the second
    // record in the total below.
    for (const Heard& h : heard) carEntries += h.self == "Player";
    EXPECT_EQ(carEntries, 1) << (destroy ? "destroyed" : "deactivated");
    EXPECT_EQ(heard.size(), 2u) << "the car and the coin it met, nothing for the removed one";
  }
}

TEST_F(PhysicsTest, DisabledComponentsGetNoCallbacks) {
  GameObject* car = Object("Player", {0, 0}, BodyType::Dynamic);
  Box(car);
  // Only the Listener is switched off. The object and its collider stay active, so the contact
  // still begins and the coin still hears of it.
  car->GetComponent<Listener>()->SetEnabled(false);
  Box(Object("CollectedCoin", {0, 0}), {1, 1}, true);
  Frames(3);
  EXPECT_EQ(Count("trigger", "Player", "CollectedCoin"), 0);
  EXPECT_EQ(Count("trigger", "CollectedCoin", "Player"), 1);
}

TEST_F(PhysicsTest, ChildCollidersMoveWithTheBodyAndReportToTheirOwnObject) {
  GameObject* car = Object("Enimey_Car_Empalance", {0, 5}, BodyType::Dynamic);
  Box(car);
  // The sensor gets no Rigidbody of its own, so its collider attaches to the parent's body, while
  // callbacks about it still go to the sensor's own listener.
  GameObject* sensor = GameObject::Create("Traks (2)", &car->transform);
  sensor->transform.localPosition = {0, -1, 0};
  sensor->AddComponent<Listener>();
  auto* sensorBox = Box(sensor, {0.5f, 1.2f}, true);  // overlaps the car's own box: never reported
  Box(Object("Obstacles", {0, 0}), {1, 1});

  EXPECT_EQ(sensorBox->attachedRigidbody(), car->GetComponent<Rigidbody>());
  car->GetComponent<Rigidbody>()->SetVelocity({0, -2, 0});
  // The sensor's lower edge starts at y = 3.4 and the car's at 4.5, with the obstacle's top at
  // 0.5. At 2 units/s they arrive after 1.45 s and 2 s, and 1.7 s falls between the two.
  Seconds(1.7f);  // the sensor reaches the obstacle, the car not yet

  EXPECT_EQ(Count("trigger", "Traks (2)", "Obstacles"), 1);
  EXPECT_EQ(Count("trigger", "Enimey_Car_Empalance", "Obstacles"), 0);
  EXPECT_EQ(Count("trigger", "Traks (2)", "Enimey_Car_Empalance"), 0);
  EXPECT_NEAR(sensor->transform.position().y, car->transform.position().y - 1, 1e-4);
}

// ---- ignoring --------------------------------------------------------------

TEST_F(PhysicsTest, IgnoredPairNeverReportsAndPassesThrough) {
  GameObject* car = Object("car", {-3, 0}, BodyType::Dynamic);
  auto* capsule = car->AddComponent<CapsuleCollider>();
  // One object with a solid box and a trigger circle. Ignoring works per pair of colliders, so
  // each of the two has to be ignored separately.
  GameObject* other = Object("other", {0, 0});
  auto* box = Box(other);
  auto* sensor = other->AddComponent<CircleCollider2D>();
  sensor->isTrigger = true;
  Physics::IgnoreCollision(*capsule, *box);
  Physics::IgnoreCollision(*capsule, *sensor);
  // Asked with the arguments swapped, since the order of the two colliders must not matter.
  EXPECT_TRUE(Physics::GetIgnoreCollision(*box, *capsule));

  for (int i = 0; i < 120; ++i) {
    car->GetComponent<Rigidbody>()->SetVelocity({3, 0, 0});
    Frames(1);
  }
  EXPECT_TRUE(heard.empty());
  // Two seconds at 3 units/s lead to about x = 3. A box that still blocked would have held the car
  // near x = -1.
  EXPECT_GT(car->transform.position().x, 2);
}

TEST_F(PhysicsTest, IgnoringFromACallbackLetsBothSidesHearTheContactThatBegan) {
  // Both objects carry a Merger instead of a Listener. Their capsules are 2 tall and 1.5 apart, so
  // they overlap from the start and one contact begins.
  GameObject* a = GameObject::Create("a");
  a->AddComponent<Rigidbody>();
  a->AddComponent<CapsuleCollider>();
  auto* heardA = a->AddComponent<Merger>();
  GameObject* b = GameObject::Create("b");
  b->transform.localPosition = {0, 1.5f, 0};
  b->AddComponent<Rigidbody>();
  b->AddComponent<CapsuleCollider>();
  auto* heardB = b->AddComponent<Merger>();
  Frames(3);
  // The pair still reaches both sides of the one contact that began.
  EXPECT_EQ(heardA->heardCount, 1);
  // Whichever side hears first ignores the pair at once, yet the other side must still get its
  // callback for the contact that had begun.
  EXPECT_EQ(heardB->heardCount, 1);
  // Moving away ends the contact and coming back would begin a new one. A count that stays at 1
  // shows that the ignoring outlasts the contact.
  a->transform.localPosition = {0, 5, 0};
  Frames(3);
  a->transform.localPosition = {0, 1.5f, 0};
  Frames(3);
  EXPECT_EQ(heardA->heardCount, 1);
}

TEST_F(PhysicsTest, IgnoredLayersNeverMeetUntilAColliderChangesLayer) {
  auto* volume = Box(Object("volume", {0, 0}), {2, 2}, true);
  volume->layer = 2;
  // Set with 2 and 3 and read back as 3 and 2: the rule holds for both orders.
  Physics::IgnoreLayerCollision(2, 3);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(3, 2));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(2, 1));
  GameObject* car = Object("car", {-3, 1}, BodyType::Dynamic);  // Box2D's own pairs
  Box(car, {0.5f, 0.5f})->layer = 3;
  GameObject* item = Object("item", {-3, -1}, BodyType::Kinematic);  // the kinematic overlap query
  Box(item, {0.5f, 0.5f})->layer = 3;
  GameObject* other = Object("other", {3, 0}, BodyType::Dynamic);  // layer 0 meets every layer
  Box(other, {0.5f, 0.5f});
  // Positions are written each frame, 0.05 at a time, until car and item stand at x = -0.05 and
  // other at 0.05, all inside the volume. Their different heights keep the three from touching one
  // another.
  for (int i = 0; i < 60; ++i) {
    car->transform.localPosition.x = item->transform.localPosition.x = -3 + 0.05f * static_cast<float>(i);
    other->transform.localPosition.x = 3 - 0.05f * static_cast<float>(i);
    Frames(1);
  }
  EXPECT_EQ(Count("trigger", "volume", "car"), 0);
  EXPECT_EQ(Count("trigger", "volume", "item"), 0);
  EXPECT_EQ(Count("trigger", "volume", "other"), 1);

  // Both already stand inside the volume and do not move, so only the change of layer can bring
  // the entries that follow.
  car->GetComponent<BoxCollider>()->layer = 1;
  item->GetComponent<BoxCollider>()->layer = 1;
  Frames(2);
  EXPECT_EQ(Count("trigger", "volume", "car"), 1);
  EXPECT_EQ(Count("trigger", "volume", "item"), 1);
}

// ---- bodies ----------------------------------------------------------------

struct FreezeCase {
  const char* name;
  RigidbodyConstraints constraints;
  float pushAtY;        // height of the pusher's centre: off centre turns the target
  bool targetMovesX;    // expected: the target is pushed along x
  bool pusherStopped;   // expected: the pusher cannot get past x = -1
};

void PrintTo(const FreezeCase& c, std::ostream* os) { *os << c.name; }

class FreezeTest : public PhysicsTest, public ::testing::WithParamInterface<FreezeCase> {};

// The pusher drives at the target for 2 s, enough for 8 units on a free road with 2 between the
// faces. Which checks run depends on the flags in the case, so one body serves every combination.
TEST_P(FreezeTest, FrozenAxesDoNotMoveWhenPushed) {
  const FreezeCase& c = GetParam();
  GameObject* target = Object("target", {0, 0}, BodyType::Dynamic);
  Box(target);
  target->GetComponent<Rigidbody>()->constraints = c.constraints;
  GameObject* pusher = Object("pusher", {-3, c.pushAtY}, BodyType::Dynamic);
  Box(pusher);
  // Keeps the pusher from turning at an off-centre contact, so that it goes on pushing straight
  // along x.
  pusher->GetComponent<Rigidbody>()->constraints = RigidbodyConstraints::FreezeRotation;

  for (int i = 0; i < 120; ++i) {
    pusher->GetComponent<Rigidbody>()->SetVelocity({4, 0, 0});
    Frames(1);
  }
  const Vector3 p = target->transform.position();
  const float angle = target->transform.eulerAngles().z;
  if (c.targetMovesX) {
    EXPECT_GT(p.x, 1);
  } else {
    // Exact equality on purpose: a frozen axis must not drift even by a rounding error, so no
    // tolerance is given.
    EXPECT_EQ(p.x, 0);
  }
  const Vector3 v = target->GetComponent<Rigidbody>()->velocity();
  if (HasAll(c.constraints, RigidbodyConstraints::FreezePositionX)) {
    EXPECT_EQ(v.x, 0);
  }
  if (HasAll(c.constraints, RigidbodyConstraints::FreezePositionY)) {
    EXPECT_EQ(p.y, 0);
    EXPECT_EQ(v.y, 0);
  }
  if (HasAll(c.constraints, RigidbodyConstraints::FreezeRotationZ)) {
    EXPECT_EQ(angle, 0);
  }
  if (c.pusherStopped) {
    // The faces meet when the pusher's centre is at x = -1. The limit allows 0.05 of overlap.
    EXPECT_LT(pusher->transform.position().x, -0.95f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Physics, FreezeTest,
    ::testing::Values(FreezeCase{"FreezeAll", RigidbodyConstraints::FreezeAll, 0.3f, false, true},
                      FreezeCase{"FreezePosition", RigidbodyConstraints::FreezePosition, 0.3f, false, true},
                      FreezeCase{"FreezePositionX", RigidbodyConstraints::FreezePositionX, 0, false, true},
                      FreezeCase{"FreezePositionYSlidesAlongX", RigidbodyConstraints::FreezePositionY, 0, true, false},
                      FreezeCase{"FreezeRotationStillSlides", RigidbodyConstraints::FreezeRotation, 0.3f, true,
                                 false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, FrozenKinematicBodyIgnoresItsVelocityButFollowsItsTransform) {
  GameObject* car = Object("PhotonPlayer", {1, 2}, BodyType::Kinematic);
  auto* rb = car->GetComponent<Rigidbody>();
  rb->constraints = RigidbodyConstraints::FreezeAll;
  rb->SetVelocity({4, 0, 0});
  Seconds(0.5f);
  // At 4 units/s the car would have reached x = 3 by now. The constraint stops the velocity from
  // moving it, while the write to the transform below still counts.
  EXPECT_EQ(car->transform.position(), (Vector3{1, 2, 0}));
  car->transform.localPosition = {3, 2, 0};
  Seconds(0.5f);
  EXPECT_EQ(car->transform.position(), (Vector3{3, 2, 0}));
}

TEST_F(PhysicsTest, BodyMovesByVelocityAndIsTeleportedByItsTransform) {
  GameObject* car = Object("car", {0, 0}, BodyType::Dynamic);
  Box(car);
  auto* rb = car->GetComponent<Rigidbody>();
  rb->SetVelocity({0, -3, 0});
  RunUntil(1.0);
  EXPECT_NEAR(car->transform.position().y, -3, 0.07);  // a fixed step of slack
  // A second later the speed is unchanged, so nothing slows the body or pulls it down.
  EXPECT_NEAR(rb->velocity().y, -3, 1e-4);

  // Writing the transform moves the body but leaves its velocity alone, so within two frames y has
  // dropped below 0 again.
  car->transform.localPosition = {10, 0, 0};
  Frames(2);
  EXPECT_NEAR(car->transform.position().x, 10, 1e-5);
  EXPECT_LT(car->transform.position().y, 0);  // still moving
}

TEST_F(PhysicsTest, MovePositionArrivesAtTheNextStepAndKeepsTheVelocity) {
  GameObject* car = Object("car", {0, 0}, BodyType::Dynamic);
  Box(car);
  auto* rb = car->GetComponent<Rigidbody>();
  // The second target lies about 7.9 units from the first. Covered in one 0.02 s step, that would
  // be a speed of some 395 units/s.
  const Vector3 targets[] = {{1.5f, 0.5f, 0}, {-6, 3, 0}};  // a sweep, then a jump too long for one step
  for (const Vector3& target : targets) {
    rb->MovePosition(target);
    Engine::Frame(Time::fixedDeltaTime);
    EXPECT_NEAR(car->transform.position().x, target.x, 1e-4);
    EXPECT_NEAR(car->transform.position().y, target.y, 1e-4);
    // The speed needed to reach the target must not remain in the body. The extra frame after the
    // loop checks the same from the other side: the car stays where it arrived.
    EXPECT_EQ(rb->velocity(), Vector3{});
  }
  Engine::Frame(Time::fixedDeltaTime);
  EXPECT_NEAR(car->transform.position().x, -6, 1e-4);
}

// A kinematic trigger at rest sleeps in Box2D; cars still meet it, and it
// moves as soon as it is told to.
TEST_F(PhysicsTest, KinematicTriggerAtRestStillMeetsCarsAndMovesWhenTold) {
  GameObject* car = Object("Player", {-3, 0}, BodyType::Dynamic);
  Box(car);
  GameObject* coin = Object("CollectedCoin", {0, 0}, BodyType::Kinematic);
  Box(coin, {1, 1}, true);
  auto* coinBody = coin->GetComponent<Rigidbody>();
  // Half a second without movement gives the coin time to fall asleep before the car sets off.
  Seconds(0.5f);
  car->GetComponent<Rigidbody>()->SetVelocity({4, 0, 0});
  Seconds(1);
  EXPECT_EQ(Count("trigger", "Player", "CollectedCoin"), 1);
  EXPECT_EQ(Count("trigger", "CollectedCoin", "Player"), 1);

  coinBody->SetVelocity({0, 2, 0});
  RunUntil(Time::time() + 0.5);
  // 2 units/s for 0.5 s is 1 unit, and one step of 0.04 more or less stays within the tolerance.
  EXPECT_NEAR(coin->transform.position().y, 1, 0.07);
  coinBody->SetVelocity({});
  // The coin is stopped and left to rest again, so that MovePosition is also tried on a body that
  // is not moving.
  Seconds(0.2f);
  coinBody->MovePosition({0, -1, 0});
  Engine::Frame(Time::fixedDeltaTime);
  EXPECT_NEAR(coin->transform.position().y, -1, 1e-4);
}

TEST_F(PhysicsTest, MovePositionSweepPushesWhatItMeets) {
  GameObject* car = Object("Player", {0, 0}, BodyType::Kinematic);
  Box(car);
  GameObject* traffic = Object("Enimey_Car_Empalance", {1.2f, 0}, BodyType::Dynamic);
  Box(traffic);
  // The gap between the faces is 0.2 and the target lies 1.5 ahead, so the car sweeps into the
  // traffic within one step. Being kinematic, it is not held up and arrives exactly.
  car->GetComponent<Rigidbody>()->MovePosition({1.5f, 0, 0});
  Engine::Frame(Time::fixedDeltaTime);
  EXPECT_NEAR(car->transform.position().x, 1.5f, 1e-4);
  EXPECT_GT(traffic->GetComponent<Rigidbody>()->velocity().x, 1);
  EXPECT_EQ(Count("collision", "Enimey_Car_Empalance", "Player"), 1);
}

TEST_F(PhysicsTest, Rigidbody2DForcesAndRotationFollowTheBodyAxes) {
  GameObject* car = GameObject::Create("car");
  auto* rb = car->AddComponent<Rigidbody2D>();
  car->AddComponent<BoxCollider2D>();
  rb->mass = 2;
  rb->SetRotation(90);
  // Read before any step has run, so the rotation set on the line above must already count. At 90
  // degrees the body's x axis points along world y.
  EXPECT_NEAR(rb->GetRelativeVector({1, 0}).y, 1, 1e-6);
  rb->AddRelativeForce({4, 0}, ForceMode2D::Impulse);  // along the body's x: world +y
  Engine::Frame(Time::fixedDeltaTime);
  EXPECT_NEAR(rb->velocity().x, 0, 1e-5);
  // An impulse of 4 on a mass of 2 gives 2 units/s, whatever the length of the step.
  EXPECT_NEAR(rb->velocity().y, 2, 1e-4);  // impulse / mass
  EXPECT_NEAR(rb->rotation(), 90, 1e-4);
}

TEST_F(PhysicsTest, InstantiatedCopiesAreSeparateBodies) {
  GameObject* original = GameObject::CreateTemplate("Enimey_Car_Empalance");
  original->AddComponent<Rigidbody>();
  original->AddComponent<BoxCollider>();
  original->AddComponent<Listener>();
  GameObject* a = Instantiate(*original, Vector3{-3, 0});
  GameObject* b = Instantiate(*original, Vector3{3, 0});
  Box(Object("Obstacles", {0, 0}));
  // The copies are renamed so that the journal can tell them apart. The listener reads the name
  // when the callback comes, so renaming after Instantiate is early enough.
  a->name = "a";
  b->name = "b";

  for (int i = 0; i < 60; ++i) {
    a->GetComponent<Rigidbody>()->SetVelocity({4, 0, 0});
    Frames(1);
  }
  EXPECT_EQ(Count("collision", "a", "Obstacles"), 1);
  EXPECT_EQ(Count("collision", "b", "Obstacles"), 0);
  EXPECT_EQ(b->transform.position(), (Vector3{3, 0}));
  // The template sits at the origin, on top of the obstacle. Had it taken part in the simulation,
  // its body would have been pushed away.
  EXPECT_EQ(original->transform.position(), Vector3{});
}

TEST_F(PhysicsTest, RemovedRigidbodyLeavesAStaticColliderBehind) {
  GameObject* car = Object("car", {0, 0}, BodyType::Dynamic);
  auto* box = Box(car);
  Frames(3);
  // Only the body is destroyed. The collider stays on the object and becomes a static one, which
  // the ray below still finds at its edge, 4.5 from the start.
  Destroy(car->GetComponent<Rigidbody>());
  Frames(3);
  EXPECT_EQ(box->attachedRigidbody(), nullptr);

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, 10, hit));
  EXPECT_EQ(hit.collider, box);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4);
  Box(Object("lane", {0.5f, 0}), {1, 1}, true);  // static meets static: nothing
  Frames(3);
  EXPECT_TRUE(heard.empty());
}

// ---- ray casts -------------------------------------------------------------

TEST_F(PhysicsTest, RaycastHitsTheNearestColliderAndSeesTheSceneAsItIsNow) {
  GameObject* near = Object("near", {-9, 0});
  near->AddComponent<CapsuleCollider>()->direction = CapsuleCollider::X;  // 2 long, 1 thick
  GameObject* mid = Object("mid", {5, 0});
  mid->transform.localScale = {2, 2, 1};
  mid->AddComponent<CircleCollider2D>();  // radius 1 at this scale
  Frames(3);
  // No step runs from here on: a ray sees a collider moved or added since.
  near->transform.localPosition = {3, 0, 0};
  // Near's edge is now at x = 2, mid's at 4 and far's at 7.5, which gives the distances checked
  // below.
  Box(Object("far", {8, 0}));

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 100, hit));
  EXPECT_EQ(&hit.collider->gameObject(), near);
  EXPECT_EQ(hit.collider->kind(), ColliderKind::Capsule);
  EXPECT_NEAR(hit.distance, 2, 1e-4);
  EXPECT_NEAR(hit.point.x, 2, 1e-4);
  EXPECT_NEAR(hit.normal.x, -1, 1e-4);
  EXPECT_EQ(hit.transform(), &near->transform);

  // The direction is 2 long, yet the distances stay in world units: mid is at 4, not at 2. Hits
  // come nearest first.
  std::vector<RaycastHit> all = Physics::RaycastAll({0, 0, 0}, {2, 0, 0});
  ASSERT_EQ(all.size(), 3u);
  EXPECT_NEAR(all[1].distance, 4, 1e-4);
  EXPECT_EQ(all[1].collider->kind(), ColliderKind::Circle2D);
  EXPECT_NEAR(all[2].distance, 7.5f, 1e-4);

  RaycastHit untouched;
  // The nearest edge is 2 away, past the limit of 1.5. A miss leaves the collider of the hit null.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 1.5f, untouched));
  EXPECT_EQ(untouched.collider, nullptr);
  // Near stood at x = -9 when the last step ran, so a ray that way would hit it if queries still
  // used the old position.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {-1, 0, 0}, 100, untouched));
}

TEST_F(PhysicsTest, RaycastHitsTriggersUnlessToldAndSkipsTheColliderItStartsIn) {
  GameObject* self = Object("self", {0, 0});
  Box(self, {1, 1});
  Box(Object("zone", {0, -2}), {1, 1}, true);
  Box(Object("Obstacles", {0, -5}), {1, 1});

  RaycastHit hit;
  // The ray starts inside self's own box, which is passed over, so the first thing met is the
  // trigger below it.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, -1, 0}, 10, hit));
  EXPECT_EQ(hit.collider->gameObject().name, "zone");
  // With the last argument false the trigger is passed through and the ray goes on to the top of
  // the obstacle at y = -4.5.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, -1, 0}, 10, hit, false));
  EXPECT_EQ(hit.collider->gameObject().name, "Obstacles");
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4);
}

// A long capsule is a box between two circles: a ray from its centre leaves
// the box inside the far circle, which is still the collider it started in.
TEST_F(PhysicsTest, ARayStartingInsideACapsuleSeesNoneOfItsPartsButWhatLiesBeyond) {
  GameObject* lorry = Object("lorry", {0, 0});
  auto* capsule = lorry->AddComponent<CapsuleCollider>();
  // With a height of 3.5 the end circles have their centres at y = 1.15 and -1.15, and the ends
  // reach 1.75 from the middle.
  capsule->radius = 0.6f;
  capsule->height = 3.5f;
  GameObject* bus = Object("bus", {0, -8});
  auto* flat = bus->AddComponent<CapsuleCollider2D>();
  flat->size = {1.2f, 3.5f};

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, -1, 0}, 10, hit));
  EXPECT_EQ(&hit.collider->gameObject(), bus);
  EXPECT_NEAR(hit.distance, 8 - 1.75f, 1e-4);
  // From inside the lower circle only, the same.
  ASSERT_TRUE(Physics::Raycast({0, -1.5f, 0}, {0, -1, 0}, 10, hit));
  // The start at y = -1.5 is below the box part, which ends at -1.15, but inside the lower circle,
  // which reaches down to -1.75.
  EXPECT_EQ(&hit.collider->gameObject(), bus);
  // From outside, the capsule is one collider, hit once at its nearest part.
  std::vector<RaycastHit> all = Physics::RaycastAll({0, 5, 0}, {0, -1, 0}, 20);
  // Two colliders, two hits, although each capsule is built of several shapes. The first is the
  // lorry's upper end at y = 1.75.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_NEAR(all[0].distance, 5 - 1.75f, 1e-4);
}

// Game code writes a collider's fields directly, long after it joined the
// world: whatever it changes, the next query sees the new outline.
TEST_F(PhysicsTest, AColliderChangedAfterItJoinedIsReshapedForTheNextQuery) {
  // build adds the collider before the world runs and change alters it afterwards. The text in
  // what doubles as the object's name, so it must be unique for Find to return the right one.
  struct Case {
    const char* what;
    std::function<void(GameObject&)> build;
    std::function<void(GameObject&)> change;
    // Measured from x = -10, where the rays start: a box widened to 3 has its near edge at -1.5,
    // so the distance is 8.5.
    float distance;  // to the near edge afterwards
  };
  const std::vector<Case> cases = {
      {"box size", [](GameObject& go) { go.AddComponent<BoxCollider>(); },
       [](GameObject& go) { go.GetComponent<BoxCollider>()->size.x = 3; }, 8.5f},
      {"box center", [](GameObject& go) { go.AddComponent<BoxCollider>(); },
       [](GameObject& go) { go.GetComponent<BoxCollider>()->center.x = 2; }, 11.5f},
      {"sphere radius", [](GameObject& go) { go.AddComponent<SphereCollider>(); },
       [](GameObject& go) { go.GetComponent<SphereCollider>()->radius = 2; }, 8},
      {"capsule direction", [](GameObject& go) { go.AddComponent<CapsuleCollider>(); },
       [](GameObject& go) { go.GetComponent<CapsuleCollider>()->direction = CapsuleCollider::X; }, 9},
      {"capsule height", [](GameObject& go) { go.AddComponent<CapsuleCollider>()->direction = CapsuleCollider::X; },
       [](GameObject& go) { go.GetComponent<CapsuleCollider>()->height = 4; }, 8},
      {"2D box size", [](GameObject& go) { go.AddComponent<BoxCollider2D>(); },
       [](GameObject& go) { go.GetComponent<BoxCollider2D>()->size.x = 3; }, 8.5f},
      {"2D circle offset", [](GameObject& go) { go.AddComponent<CircleCollider2D>(); },
       [](GameObject& go) { go.GetComponent<CircleCollider2D>()->offset.x = -1; }, 8.5f},
      {"2D capsule direction", [](GameObject& go) { go.AddComponent<CapsuleCollider2D>()->size = {1, 2}; },
       [](GameObject& go) { go.GetComponent<CapsuleCollider2D>()->direction = CapsuleDirection2D::Horizontal; }, 9},
      {"parent's scale", [](GameObject& go) { go.AddComponent<BoxCollider>(); },
       [](GameObject& go) { go.transform.parent()->localScale = {2, 1, 1}; }, 9},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    // Rows are 3 apart, more than the largest reach of 2 (the sphere), so each ray can meet only
    // its own row's collider.
    const float y = 3.0f * static_cast<float>(i);
    GameObject* holder = Object("holder", {0, y});
    GameObject* go = Object(cases[i].what, {0, 0});
    // With false the local position (0, 0) is kept, so the object moves onto its holder at height
    // y. The holder is there for the last case, which scales the parent rather than the object.
    go->transform.SetParent(&holder->transform, false);
    cases[i].build(*go);
  }
  Frames(2);
  // No frame runs between these changes and the rays, so the new outlines must come from the query
  // itself and not from a step.
  for (size_t i = 0; i < cases.size(); ++i) cases[i].change(*GameObject::Find(cases[i].what));
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-10, 3.0f * static_cast<float>(i), 0}, {1, 0, 0}, 100, hit));
    EXPECT_EQ(&hit.collider->gameObject(), GameObject::Find(cases[i].what));
    EXPECT_NEAR(hit.distance, cases[i].distance, 1e-4);
  }
}

// ---- bad input -------------------------------------------------------------

TEST_F(PhysicsTest, BrokenNumbersAreSurvived) {
  // Several kinds of broken input share one world here: a NaN position, a scale of zero, an
  // infinite velocity and a negative mass. The frames must get through all of them together.
  GameObject* lost = Object("lost", {NAN, 0}, BodyType::Dynamic);
  Box(lost);
  GameObject* flat = Object("flat", {0, 0});
  flat->transform.localScale = {0, 0, 0};
  Box(flat);
  GameObject* car = Object("car", {0, 0}, BodyType::Dynamic);
  Box(car);
  car->GetComponent<Rigidbody>()->SetVelocity({INFINITY, 0, 0});
  car->GetComponent<Rigidbody>()->mass = -1;
  Frames(5);

  RaycastHit hit;
  // Physics runs in the xy plane, so a ray along z has no direction in it and hits nothing,
  // although it starts among colliders. A NaN origin and a negative length also count as misses.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10, hit));
  EXPECT_FALSE(Physics::Raycast({NAN, 0, 0}, {1, 0, 0}, 10, hit));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, -1, hit));
  // The infinite velocity must not reach the position, which could not recover from it by later
  // steps.
  EXPECT_TRUE(std::isfinite(car->transform.position().x));
}

}  // namespace

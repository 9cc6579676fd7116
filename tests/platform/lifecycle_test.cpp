// The order of engine moments over a component's life.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/core/GameObject.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/World.h"
#include "platform/log/Debug.h"

using namespace engine;

namespace {

// Shared by every Recorder, so entries from several objects land in one sequence. SetUp empties
// it, and tests clear it again to drop entries from their preparation.
std::vector<std::string> journal;

class Recorder : public Script<Recorder> {
 public:
  // Each entry begins with this, so it has to be set before Awake or the first entries read
  // "?.Awake".
  std::string id = "?";
  bool spawnChildInUpdate = false;
  bool destroySelfInUpdate = false;
  void Awake() override { journal.push_back(id + ".Awake"); }
  void OnEnable() override { journal.push_back(id + ".OnEnable"); }
  void Start() override { journal.push_back(id + ".Start"); }
  void FixedUpdate() override { journal.push_back(id + ".FixedUpdate"); }
  void Update() override {
    journal.push_back(id + ".Update");
    if (spawnChildInUpdate) {
      // The flag is cleared before acting, so the child is spawned in one Update only.
      spawnChildInUpdate = false;
      // Holds back Awake until the block ends, by which time the id is set.
      World::BuildScope build;
      GameObject::Create("late")->AddComponent<Recorder>()->id = "late";
    }
    if (destroySelfInUpdate) {
      destroySelfInUpdate = false;
      Destroy(&gameObject());
    }
  }
  void LateUpdate() override { journal.push_back(id + ".LateUpdate"); }
  void OnDisable() override { journal.push_back(id + ".OnDisable"); }
  void OnDestroy() override { journal.push_back(id + ".OnDestroy"); }
};

// Fills in the frame moments through the class it derives from.
class LoudRecorder : public ScriptBase<LoudRecorder, Recorder> {};

// Fills in only the late update.
class LateOnly : public Script<LateOnly> {
 public:
  void LateUpdate() override { journal.push_back("late-only.LateUpdate"); }
};

class LifecycleTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    journal.clear();
  }
  static Recorder* Make(const std::string& id) {
    World::BuildScope build;  // fields set before Awake, as a scene builder does
    auto* r = GameObject::Create(id)->AddComponent<Recorder>();
    r->id = id;
    // The build scope closes on return, so Awake and OnEnable have already run when the caller
    // gets the pointer.
    return r;
  }
};

TEST_F(LifecycleTest, OneFrameRunsTheMomentsInOrder) {
  Make("a");
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  journal.clear();
  // At 1/60 s frames the first 0.02 s fixed step falls in the second frame.
  Frames(2);
  // Start comes once, just before the first Update, and in the second frame FixedUpdate runs ahead
  // of Update.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate", "a.FixedUpdate",
                                               "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrame) {
  Recorder* a = Make("a");
  Frames(1);
  journal.clear();
  a->spawnChildInUpdate = true;
  Frames(1);
  // Created mid-Update: woken at once, no Update in the frame it was born.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.FixedUpdate", "a.Update", "late.Awake", "late.OnEnable",
                                               "a.LateUpdate"}));
  journal.clear();
  Frames(1);
  EXPECT_EQ(journal[0], "a.FixedUpdate");
  // The newcomer starts after the fixed step but before any Update of that frame, and it gets no
  // FixedUpdate before its Start.
  EXPECT_EQ(journal[1], "late.Start");
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
  Recorder* a = Make("a");
  Recorder* b = Make("b");
  Frames(1);
  journal.clear();
  a->destroySelfInUpdate = true;
  Ref<Recorder> ref = a;
  Frames(1);
  // b still updates in the frame a asked to go; a is gone after LateUpdate.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update",
                                               "a.LateUpdate", "b.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
  EXPECT_FALSE(ref);
  (void)b;
}

TEST_F(LifecycleTest, DisabledComponentStartsWhenFirstEnabled) {
  Recorder* a;
  {
    World::BuildScope build;
    a = GameObject::Create("a")->AddComponent<Recorder>();
    a->id = "a";
    // Switched off before the scope ends, so Awake still runs but OnEnable and Start wait.
    a->SetEnabled(false);
  }
  Frames(3);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake"}));
  journal.clear();
  a->SetEnabled(true);
  Frames(1);
  // The fourth 1/60 s frame takes time to about 0.067 s, past the fixed step at 0.06 s, yet no
  // FixedUpdate is expected, because fixed steps come before Start within a frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
  GameObject* go;
  {
    World::BuildScope build;
    go = GameObject::Create("a");
    // Deactivated before the component is added, so even Awake is held back. A disabled component
    // on an active object, as in the test above, does get its Awake.
    go->SetActive(false);
    go->AddComponent<Recorder>()->id = "a";
  }
  Frames(2);
  EXPECT_TRUE(journal.empty());
  go->SetActive(true);
  // Switching off and on again repeats OnDisable and OnEnable, but Awake and Start each come once.
  go->SetActive(false);
  go->SetActive(true);
  Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.Start",
                                               "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheSubtree) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", &parent->transform);
  // No build scope here, so Awake runs while the id is still "?". Those entries are cleared below.
  child->AddComponent<Recorder>()->id = "child";
  Frames(1);
  journal.clear();
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  // The child's own flag is untouched; only the combined state of the hierarchy changes.
  EXPECT_TRUE(child->activeSelf());
  Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"child.OnDisable"}));
  // Find passes over inactive objects, including those that are inactive only through a parent.
  EXPECT_EQ(GameObject::Find("child"), nullptr);
  parent->SetActive(true);
  EXPECT_EQ(GameObject::Find("parent/child"), child);
}

TEST_F(LifecycleTest, ExceptionInOneComponentDoesNotStopTheFrame) {
  class Thrower : public Script<Thrower> {
    void Update() override { throw std::runtime_error("boom"); }
  };
  // Created before "a", so its exception is thrown before a's Update is due.
  GameObject::Create("t")->AddComponent<Thrower>();
  Make("a");
  Frames(1);
  EXPECT_NE(std::find(journal.begin(), journal.end(), "a.Update"), journal.end());
  ASSERT_FALSE(Debug::Lines().empty());
  // The exception is caught and logged, and its text ends up in the last line of the log.
  EXPECT_NE(Debug::Lines().back().message.find("boom"), std::string::npos);
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsForGameTime) {
  Recorder* a = Make("a");
  Ref<Recorder> ref = a;
  // The delay counts game time. At half speed, 1 s of it takes 2 s of frames: 1.9 s gives 0.95 and
  // 2.05 s gives 1.025.
  Destroy(&a->gameObject(), 1.0f);
  Time::timeScale = 0.5f;
  RunUntil(1.9);
  EXPECT_TRUE(ref);  // 0.95 s of game time
  RunUntil(2.05);
  EXPECT_FALSE(ref);
}

// The world calls a moment only where a class fills it in, which must not
// lose one filled in by a base class nor change the order of the calls.
TEST_F(LifecycleTest, FrameMomentsReachInheritedOverridesInCreationOrder) {
  Make("a");
  {
    World::BuildScope build;
    GameObject* go = GameObject::Create("b");
    go->AddComponent<LateOnly>();
    go->AddComponent<LoudRecorder>()->id = "b";
  }
  Make("c");
  Frames(1);
  journal.clear();
  Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.FixedUpdate", "b.FixedUpdate", "c.FixedUpdate", "a.Update",
                                               "b.Update", "c.Update", "a.LateUpdate", "late-only.LateUpdate",
                                               "b.LateUpdate", "c.LateUpdate"}));
}

// Objects remember their component lookups; adding or destroying a component
// must not leave a stale answer behind.
TEST_F(LifecycleTest, ComponentLookupsFollowAddsAndDestroys) {
  GameObject* go = GameObject::Create("o");
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  auto* loud = go->AddComponent<LoudRecorder>();
  EXPECT_EQ(go->GetComponent<Recorder>(), loud);  // the first that is one
  auto* plain = go->AddComponent<Recorder>();
  EXPECT_EQ(go->GetComponent<Recorder>(), loud);
  EXPECT_EQ(go->GetComponent<LateOnly>(), nullptr);
  Destroy(loud);
  Frames(1);
  EXPECT_EQ(go->GetComponent<Recorder>(), plain);
  EXPECT_EQ(go->GetComponent<LoudRecorder>(), nullptr);
  auto* late = go->AddComponent<LateOnly>();
  EXPECT_EQ(go->GetComponent<LateOnly>(), late);
  EXPECT_EQ(go->GetComponent<MonoBehaviour>(), plain);
}

}  // namespace

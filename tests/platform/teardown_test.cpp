// Creation while objects or a scene are being torn down is as safe as
// destruction: nothing is added to a dying object, nothing hangs under one,
// and what an unloading scene creates goes with it.
#include <functional>
#include <string>

#include "EngineFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/log/Debug.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/scene/SceneManager.h"

namespace {

using namespace engine;

// Hooks test code into the OnDisable and OnDestroy of objects that are being destroyed, then
// checks what is left in the world and in the log. A test builds its objects, sets a callback on a
// Teardown component, and calls Destroy or loads another scene. The callbacks run during the
// frames that follow, so results are read only after Frames. Marker does nothing itself and serves
// as a component to add and look for.
class Marker : public Script<Marker> {};

// Runs a test's code from its teardown moments.
class Teardown : public Script<Teardown> {
 public:
  std::function<void(Teardown&)> onDisable, onDestroy;
  void OnDisable() override {
    // A test sets only the hook it needs, and calling an empty std::function would throw.
    if (onDisable) onDisable(*this);
  }
  void OnDestroy() override {
    if (onDestroy) onDestroy(*this);
  }
};

// Searches the whole log rather than its last line, so other messages logged during teardown do
// not matter.
bool LoggedAt(LogLevel level, const std::string& part) {
  for (const LogLine& line : Debug::Lines()) {
    if (line.level == level && line.message.find(part) != std::string::npos) return true;
  }
  return false;
}

using TeardownTest = EngineTest;

TEST_F(TeardownTest, AComponentAddedToADyingObjectIsRefusedWithALoggedError) {
  for (const char* moment : {"OnDisable", "OnDestroy"}) {
    // Both rounds use the name 'car', so the second must start from an empty world for Find to
    // mean anything.
    Engine::Reset();
    GameObject* car = GameObject::Create("car");
    auto* t = car->AddComponent<Teardown>();
    // A non-null dummy that must not be dereferenced: finding null afterwards proves both that the
    // callback ran and that AddComponent returned null.
    Marker* added = reinterpret_cast<Marker*>(1);
    auto add = [&added](Teardown& self) { added = self.gameObject().AddComponent<Marker>(); };
    (std::string(moment) == "OnDisable" ? t->onDisable : t->onDestroy) = add;
    Frames(1);

    Destroy(car);
    Frames(1);

    EXPECT_EQ(added, nullptr) << moment;
    EXPECT_TRUE(LoggedAt(LogLevel::Error, "Cannot add Marker to 'car'")) << moment;
    EXPECT_EQ(GameObject::Find("car"), nullptr) << moment;
  }
}

TEST_F(TeardownTest, AnObjectCreatedUnderADyingParentGoesToTheTopWhereTheParentWas) {
  GameObject* car = GameObject::Create("car");
  car->transform.localPosition = {2, 5, 0};
  GameObject* wheel = GameObject::Create("wheel", &car->transform);
  // The hook sits on the child while Destroy is called on the parent, so 'smoke' is asked for
  // under an object that is already on its way out.
  wheel->AddComponent<Teardown>()->onDestroy = [car](Teardown&) {
    GameObject::Create("smoke", &car->transform)->AddComponent<Marker>();
  };
  Frames(1);

  Destroy(car);
  Frames(2);

  GameObject* smoke = GameObject::Find("smoke");
  ASSERT_NE(smoke, nullptr);
  EXPECT_EQ(smoke->transform.parent(), nullptr);
  EXPECT_EQ(smoke->path(), "smoke");
  // With no offset of its own under a car at (2, 5), 'smoke' belongs at (2, 5) and must stay there
  // once it has no parent.
  EXPECT_FLOAT_EQ(smoke->transform.position().x, 2);
  EXPECT_FLOAT_EQ(smoke->transform.position().y, 5);
  EXPECT_TRUE(smoke->GetComponent<Marker>()->isActiveAndEnabled());
  EXPECT_TRUE(LoggedAt(LogLevel::Warning, "'smoke' was created under 'car'"));
}

TEST_F(TeardownTest, ADyingObjectNeitherLeavesItsTreeNorTakesInNewChildren) {
  GameObject* keeper = GameObject::Create("keeper");
  GameObject* car = GameObject::Create("car");
  GameObject* wheel = GameObject::Create("wheel", &car->transform);
  // Tries both directions: a child of the dying car is moved out to a living object, and a living
  // object is moved in under the car. The first would let 'wheel' escape, the second would take
  // 'keeper' down too.
  car->AddComponent<Teardown>()->onDestroy = [keeper, wheel](Teardown& self) {
    wheel->transform.SetParent(&keeper->transform);
    keeper->transform.SetParent(&self.transform());
  };
  Frames(1);

  Destroy(car);
  Frames(2);

  EXPECT_EQ(GameObject::Find("wheel"), nullptr);
  ASSERT_NE(GameObject::Find("keeper"), nullptr);
  EXPECT_EQ(keeper->transform.parent(), nullptr);
  EXPECT_EQ(keeper->transform.childCount(), 0);
  EXPECT_TRUE(LoggedAt(LogLevel::Error, "Cannot move 'wheel' under 'keeper'"));
}

TEST_F(TeardownTest, WhatAnUnloadingSceneCreatesGoesWithItUnlessItLivesAcrossLoads) {
  SceneManager::Register("First", [] {
    // A chain of teardowns: destroying 'crate' creates 'debris', and destroying that creates
    // 'dust'. Clearing the old scene once is not enough, since new objects appear while it is
    // being cleared.
    GameObject::Create("crate")->AddComponent<Teardown>()->onDestroy = [](Teardown&) {
      GameObject::Create("debris")->AddComponent<Teardown>()->onDestroy = [](Teardown&) {
        GameObject::Create("dust");
      };
      // Marked during the unload itself, and that still has to be early enough to keep it.
      DontDestroyOnLoad(GameObject::Create("trophy"));
    };
  });
  SceneManager::Register("Second", [] { GameObject::Create("road"); });
  SceneManager::LoadScene("First");
  Frames(1);

  SceneManager::LoadScene("Second");
  Frames(1);

  EXPECT_NE(GameObject::Find("road"), nullptr);
  EXPECT_NE(GameObject::Find("trophy"), nullptr);
  for (const char* gone : {"crate", "debris", "dust"}) EXPECT_EQ(GameObject::Find(gone), nullptr) << gone;

  Engine::Reset();  // a fresh process keeps nothing, not even what teardown creates
  EXPECT_TRUE(World::Get().objects().empty());
}

}  // namespace

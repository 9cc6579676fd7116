// Scene loading: immediate and asynchronous.
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/scene/SceneManager.h"

using namespace engine;

namespace {

// Checks how scenes replace one another, both directly and through an operation that reports
// progress. Each scene's builder creates one named object, so finding that object or failing to
// shows which scene is built. Every test starts with Menu active, requests a load, then runs
// frames, because the change is carried out by the frame loop and not by the request.
class SceneTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SceneManager::Register("Menu", [] { GameObject::Create("MenuThing"); });
    // Four entries, though the same file, give the load four steps of 0.9 / 4 = 0.225 each.
    SceneManager::Register("Run", [] { GameObject::Create("RunThing"); },
                           {"settings.json", "settings.json", "settings.json", "settings.json"});
    SceneManager::LoadScene("Menu");
    Frames(1);
  }
};

TEST_F(SceneTest, AsyncLoadReportsProgressThenActivates) {
  std::shared_ptr<AsyncOperation> op = SceneManager::LoadSceneAsync("Run");
  std::vector<float> seen;
  // The limit of 20 stops the test hanging if the load never finishes.
  while (!op->isDone() && seen.size() < 20) {
    Frames(1);
    seen.push_back(op->progress());
  }
  // The last picture loads in the frame the scene activates.
  EXPECT_THAT(seen, testing::Pointwise(testing::FloatEq(), std::vector<float>{0.225f, 0.45f, 0.675f, 1.0f}));
  EXPECT_EQ(SceneManager::activeSceneName(), "Run");
  EXPECT_EQ(GameObject::Find("MenuThing"), nullptr);
  EXPECT_NE(GameObject::Find("RunThing"), nullptr);
}

TEST_F(SceneTest, AsyncLoadWaitsForActivation) {
  auto op = SceneManager::LoadSceneAsync("Run");
  // Must be set before the first frame, or the scene could activate as soon as its assets are in.
  op->allowSceneActivation = false;
  Frames(10);
  // Ten frames are more than the four assets need; progress holds at 0.9 until activation is
  // allowed.
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(SceneManager::activeSceneName(), "Menu");
  op->allowSceneActivation = true;
  Frames(2);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(SceneManager::activeSceneName(), "Run");
}

TEST_F(SceneTest, PreloadsStartAtOnceAndTheSceneWaitsUntilTheyAreReady) {
  int set = 0;
  SceneManager::RegisterPreloading("Road", [] { GameObject::Create("RoadThing"); },
                                   [&set] { return std::vector<std::string>{"road" + std::to_string(set), "car"}; });
  std::vector<std::string> asked;
  bool ready = false;
  // The hook returns whether an asset is ready and may be asked again while the load waits, so the
  // list can hold repeats.
  SceneManager::preloader = [&](const std::string& asset) {
    asked.push_back(asset);
    return ready;
  };
  set = 2;  // the list is the one of the moment the load starts
  auto op = SceneManager::LoadSceneAsync("Road");
  Frames(5);
  EXPECT_THAT(asked, testing::IsSupersetOf({"road2", "car"}));
  EXPECT_EQ(asked.at(1), "car") << "every preload starts in the first frame";
  EXPECT_FALSE(op->isDone()) << "not built while a picture is still decoding";
  ready = true;
  Frames(3);
  EXPECT_TRUE(op->isDone());
  EXPECT_NE(GameObject::Find("RoadThing"), nullptr);

  asked.clear();
  // The list function runs afresh for each load, so this one asks for "road3".
  set = 3;
  SceneManager::LoadScene("Road");
  Frames(1);
  EXPECT_THAT(asked, testing::ElementsAre("road3", "car")) << "a direct load starts them once built";
  // The hook is static and refers to locals of this test, so it must be cleared before they go out
  // of scope.
  SceneManager::preloader = nullptr;
}

TEST_F(SceneTest, ReloadingTheSameSceneBuildsItAfresh) {
  Ref<GameObject> first = GameObject::Find("MenuThing");
  SceneManager::LoadScene("Menu");
  Frames(1);
  // The reference turns false once its object is destroyed, so the object found next is a new one
  // with the same name.
  EXPECT_FALSE(first);
  EXPECT_NE(GameObject::Find("MenuThing"), nullptr);
  EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.0, 1e-9);
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndIgnored) {
  SceneManager::LoadScene("Nowhere");
  auto op = SceneManager::LoadSceneAsync("Nowhere");
  Frames(1);
  // An unknown name still yields an operation, already finished, so code waiting on it doesn't
  // wait for ever.
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(SceneManager::activeSceneName(), "Menu");
  ASSERT_FALSE(Debug::Lines().empty());
  EXPECT_EQ(Debug::Lines().back().level, LogLevel::Error);
}

}  // namespace

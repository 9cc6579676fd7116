// Every call into game code is guarded: what throws is logged with its
// owner's name and ends that routine or hook, never the frame.
#include <stdexcept>
#include <string>

#include "EngineFixture.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/routines/MonoBehaviour.h"

namespace {

using namespace engine;

class Target : public Script<Target> {
 public:
  float x = 0;
};

// Waits on another object in a coroutine while counting its own updates, so a test can tell a
// routine that ended from a component that stopped.
class Watcher : public Script<Watcher> {
 public:
  Ref<Target> target;
  int updates = 0;
  bool resumed = false;
  void Start() override { StartCoroutine(WatchTarget()); }
  void Update() override { ++updates; }
  Routine WatchTarget() {
    // The condition reads through the reference each time it is checked, so once the target is
    // destroyed the exception is thrown inside the wait.
    co_await WaitUntil([this] { return target->x > 1; });
    resumed = true;
  }
};

// Each matching line adds one. Tests compare with exactly 1, which also catches an error repeated
// every frame.
int ErrorsContaining(const std::string& part) {
  int n = 0;
  for (const LogLine& line : Debug::Lines()) {
    n += line.level == LogLevel::Error && line.message.find(part) != std::string::npos;
  }
  return n;
}

using GuardedCallsTest = EngineTest;

TEST_F(GuardedCallsTest, AWaitUntilOverADestroyedObjectEndsItsRoutineAndTheFrameGoesOn) {
  auto* target = GameObject::Create("cone")->AddComponent<Target>();
  auto* watcher = GameObject::Create("marshal")->AddComponent<Watcher>();
  watcher->target = target;
  // The first frame runs Start, which starts the routine counted below.
  Frames(1);
  ASSERT_EQ(Routines::Count(), 1u);

  Destroy(&target->gameObject());
  Frames(3);

  EXPECT_EQ(ErrorsContaining("Watcher.WaitUntil (marshal): The object has been destroyed"), 1);
  EXPECT_EQ(Routines::Count(), 0u);
  EXPECT_FALSE(watcher->resumed);
  // One frame before the target was destroyed and three after: the updates never paused.
  EXPECT_EQ(watcher->updates, 4);
}

TEST_F(GuardedCallsTest, AThrowingHookEndsWhileTheOtherHooksAndTheFrameGoOn) {
  int before = 0, after = 0, broken = 0;
  Engine::AddHook(Engine::Phase::Input, "first", [&] { ++before; });
  Engine::AddHook(Engine::Phase::Input, "Steering", [&] {
    ++broken;
    throw MissingReferenceError("The object has been destroyed but you are still trying to access it.");
  });
  Engine::AddHook(Engine::Phase::Input, "last", [&] { ++after; });
  // An int is not a std::exception, so there is no message to log and the text falls back to
  // "unknown exception".
  Engine::AddHook(Engine::Phase::Render, "renderer", [] { throw 42; });
  auto* watcher = GameObject::Create("marshal")->AddComponent<Watcher>();
  // With a live target the watcher's own wait does not throw, so the errors come from the hooks.
  watcher->target = GameObject::Create("cone")->AddComponent<Target>();

  Frames(3);
  // The hooks hold references to this test's local counters, so they must be gone before it
  // returns.
  Engine::ClearHooks();

  EXPECT_EQ(before, 3);
  EXPECT_EQ(after, 3);
  // Three frames ran but the hook was called once: it is dropped after its first exception.
  EXPECT_EQ(broken, 1);
  EXPECT_EQ(ErrorsContaining("Steering (input hook): The object has been destroyed"), 1);
  EXPECT_EQ(ErrorsContaining("renderer (render hook): unknown exception; the hook ends"), 1);
  EXPECT_EQ(watcher->updates, 3);
}

}  // namespace

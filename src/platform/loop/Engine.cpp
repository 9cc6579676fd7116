/*
 * Runs one frame of the game by calling each subsystem in a fixed order, and keeps the hooks that
 * outside code adds to the input and render moments. Frame sets the clock first, since the fixed
 * steps add up the delta it yields. Time too short for a whole fixed step is carried to the next
 * frame. Hooks and the carried time are static, so they are shared by the whole process.
 */
#include "platform/loop/Engine.h"

#include <array>
#include <exception>
#include <string>

#include "platform/core/MainThreadQueue.h"
#include "platform/rooms/RoomClient.h"
#include "platform/app/Application.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/log/Debug.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/routines/Routines.h"
#include "platform/routines/Timers.h"
#include "platform/scene/SceneManager.h"
#include "platform/state/ProcessState.h"
#include "platform/time/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/tween/Tweens.h"

namespace engine {

namespace {
struct Hook {
  std::string owner;
  std::function<void()> run;
  bool ended = false;
};
// Indexed by Engine::Phase, so its size must match the number of phases.
std::array<std::vector<Hook>, 2> hooks;
double fixedAccumulator = 0;

const char* PhaseName(Engine::Phase phase) { return phase == Engine::Phase::Input ? "input" : "render"; }

void EndHook(Hook& hook, Engine::Phase phase, const std::string& what) {
  Debug::LogError(hook.owner + " (" + PhaseName(phase) + " hook): " + what + "; the hook ends");
  hook.ended = true;
}

// A hook that throws is logged with its owner's name and ends; the frame goes on.
void RunHooks(Engine::Phase phase) {
  auto& list = hooks[static_cast<size_t>(phase)];
  // Index loop over a copy of each call: a hook may add or clear hooks.
  const size_t count = list.size();
  // The count is taken beforehand, so a hook added during this pass first runs in the next one;
  // the second test ends the loop if a hook clears the list.
  for (size_t i = 0; i < count && i < list.size(); ++i) {
    if (list[i].ended) continue;
    // Copied because adding or clearing hooks from inside the call could destroy the stored
    // function while it runs.
    const std::function<void()> run = list[i].run;
    try {
      run();
    } catch (const std::exception& e) {
      // The hook may have cleared the list before it threw, so the index is checked again.
      if (i < list.size()) EndHook(list[i], phase, e.what());
    } catch (...) {
      if (i < list.size()) EndHook(list[i], phase, "unknown exception");
    }
  }
  std::erase_if(list, [](const Hook& h) { return h.ended; });
}
}  // namespace

void Engine::AddHook(Phase phase, std::string owner, std::function<void()> hook) {
  hooks[static_cast<size_t>(phase)].push_back({std::move(owner), std::move(hook)});
}

void Engine::ClearHooks() {
  for (auto& h : hooks) h.clear();
}

void Engine::Frame(float unscaledDeltaSeconds) {
  World& world = World::Get();
  const bool paused = Application::isPaused();
  TimeControl::BeginFrame(unscaledDeltaSeconds, paused);

  fixedAccumulator += Time::deltaTime();
  constexpr double kStep = Time::fixedDeltaTime;
  // The tolerance lets a sum that rounding left just under a step still count. If the step were
  // 0.02 s, a 0.05 s frame would run two steps and carry 0.01 s over.
  while (fixedAccumulator >= kStep - 1e-7) {
    fixedAccumulator -= kStep;
    TimeControl::SetInFixedStep(true);
    world.RunFixedUpdate();
    PhysicsWorld::Get().Step();  // and its contact callbacks
    TimeControl::SetInFixedStep(false);
  }

  MainThreadQueue::Drain();
  RoomClient::Service();
  RunHooks(Phase::Input);
  InputFeed::ApplyFrame();
  EventSystem::Process();
  InputFeed::HoldBackFromGame(paused);
  SceneManager::AdvanceAsyncLoads();

  world.RunStart();
  world.RunUpdate();
  Timers::RunFrame();
  Routines::RunFrame();
  Tweens::RunFrame();
  world.RunLateUpdate();
  world.RunDestroys(Time::time());
  SceneManager::ProcessPendingLoad();
  RunHooks(Phase::Render);
}

void Engine::Reset() { ProcessState::ResetAll(); }

namespace {
// The clocks belong to the loop; so do the ends of routines and timers with
// their owner's disabling and destruction.
const StaticReset loopReset{ResetStage::Systems, [] {
  TimeControl::Reset();
  fixedAccumulator = 0;
  World& world = World::Get();
  // Disabling stops routines only. Timers are cancelled on destruction, and just for a
  // MonoBehaviour, the type CancelAll takes.
  world.onComponentDisabled = [](Component& c) { Routines::StopAll(c); };
  world.onComponentDestroyed = [](Component& c) {
    Routines::StopAll(c);
    if (auto* m = dynamic_cast<MonoBehaviour*>(&c)) Timers::CancelAll(*m);
  };
}};
}  // namespace

}  // namespace engine

#include "platform/loop/Engine.h"

#include <array>

#include "platform/core/MainThreadQueue.h"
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
std::array<std::vector<std::function<void()>>, 2> hooks;
double fixedAccumulator = 0;

void RunHooks(Engine::Phase phase) {
  for (auto& h : hooks[static_cast<size_t>(phase)]) h();
}
}  // namespace

void Engine::AddHook(Phase phase, std::function<void()> hook) {
  hooks[static_cast<size_t>(phase)].push_back(std::move(hook));
}

void Engine::ClearHooks() {
  for (auto& h : hooks) h.clear();
}

void Engine::Frame(float unscaledDeltaSeconds) {
  World& world = World::Get();
  TimeControl::BeginFrame(unscaledDeltaSeconds);

  fixedAccumulator += Time::deltaTime();
  constexpr double kStep = Time::fixedDeltaTime;
  while (fixedAccumulator >= kStep - 1e-7) {
    fixedAccumulator -= kStep;
    TimeControl::SetInFixedStep(true);
    world.RunFixedUpdate();
    PhysicsWorld::Get().Step();  // and its contact callbacks
    TimeControl::SetInFixedStep(false);
  }

  MainThreadQueue::Drain();
  RunHooks(Phase::Input);
  InputFeed::ApplyFrame();
  EventSystem::Process();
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
  world.onComponentDisabled = [](Component& c) { Routines::StopAll(c); };
  world.onComponentDestroyed = [](Component& c) {
    Routines::StopAll(c);
    if (auto* m = dynamic_cast<MonoBehaviour*>(&c)) Timers::CancelAll(*m);
  };
}};
}  // namespace

}  // namespace engine

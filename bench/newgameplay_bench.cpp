// One frame of the single-player run, as the headless game steps it. Every
// repetition boots a fresh run (and boots again every few hundred frames),
// so no state of an earlier one is measured, and checks that the traffic
// moved in the frames it measured.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <unordered_map>

#include "app/GameBoot.h"
#include "platform/core/GameObject.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/loop/Engine.h"
#include "platform/time/Time.h"
#include "run/TestMovement.h"
#include "run/testmovecar.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kLateRoadPace = 100;  // units per second

// Boots the run as the headless game does, with the demo driver steering,
// and drives it for `seconds` of game time. The boot resets every registered
// static, so each repetition starts as a fresh process would. The player's
// car cannot crash (its once-only crash is used up), so a crowded road stays
// in motion.
class Run {
 public:
  explicit Run(double seconds) {
    char folder[] = "/tmp/tarmacrush-bench-XXXXXX";
    folder_ = mkdtemp(folder) ? folder : "";
    app::Options options;
    options.headless = true;
    options.scene = "NewGamePlay";
    options.seed = 4;
    options.autopilot = true;
    options.profile = folder_;
    std::string error;
    app::Boot(options, error);
    Engine::Frame(kFrame);  // the car's Start
    if (testmovecar::inst) testmovecar::inst->DoGameOverTweeningForOnce = false;
    while (Time::time() < seconds) Engine::Frame(kFrame);
  }
  ~Run() {
    Engine::ClearHooks();
    app::Shutdown();
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

 private:
  std::string folder_;
};

// Boots a fresh run before the first measured frame and again after every
// `kFramesPerBoot`: a run drifts (the road speeds up, traffic thickens), so
// one boot for all iterations would measure a later, busier road the more
// iterations the benchmark happens to choose.
class FreshRuns {
 public:
  static constexpr int kFramesPerBoot = 600;
  FreshRuns(double seconds, std::function<void()> afterBoot) : seconds_(seconds), afterBoot_(std::move(afterBoot)) {}
  void BeforeFrame() {
    if (frames_++ % kFramesPerBoot != 0) return;
    run_.reset();
    run_.emplace(seconds_);
    afterBoot_();
  }

 private:
  double seconds_;
  std::function<void()> afterBoot_;
  std::optional<Run> run_;
  long frames_ = 0;
};

constexpr const char* kRoadTags[] = {"Enimey_Car_Empalance", "CollectedCoin", "SpeedUpPowerUps", "Obstacles",
                                     "OilSpot", "GasCan", "BarrelCan"};

size_t RoadObjects() {
  size_t n = 0;
  for (const char* tag : kRoadTags) n += GameObject::FindGameObjectsWithTag(tag).size();
  return n;
}

// Where each traffic car is, to tell whether the traffic moves.
std::unordered_map<Handle, float, HandleHash> TrafficPositions() {
  std::unordered_map<Handle, float, HandleHash> at;
  for (GameObject* car : GameObject::FindGameObjectsWithTag("Enimey_Car_Empalance")) {
    at[car->handle()] = car->transform.position().y;
  }
  return at;
}

// Fixed steps run so far: bodies move only in them.
long FixedStepsSoFar() { return static_cast<long>(Time::time() / Time::fixedDeltaTime + 1e-4); }

// Counts the measured frames in which the traffic moved, among those that
// held a physics step; a frame is looked at from just before to just after.
class TrafficWatch {
 public:
  void Before() {
    before_ = TrafficPositions();
    stepsBefore_ = FixedStepsSoFar();
  }
  void After() {
    if (FixedStepsSoFar() == stepsBefore_ || before_.empty()) return;
    ++frames_;
    for (const auto& [handle, y] : TrafficPositions()) {
      if (auto it = before_.find(handle); it != before_.end() && it->second != y) {
        ++moving_;
        return;
      }
    }
  }
  // Fails the benchmark unless the traffic moved in nearly every such frame.
  void Check(benchmark::State& state) const {
    state.counters["trafficMoving"] = frames_ ? static_cast<double>(moving_) / static_cast<double>(frames_) : 0;
    if (moving_ * 10 < frames_ * 9) state.SkipWithError("the traffic stood still in the measured frames");
  }

 private:
  std::unordered_map<Handle, float, HandleHash> before_;
  long stepsBefore_ = 0;
  int64_t frames_ = 0, moving_ = 0;
};

// The frame that is measured; its own function so that instruction counts
// can be taken of it alone:
//   valgrind --tool=callgrind --toggle-collect='*MeasuredFrame*' tarmacrush_bench ...
[[gnu::noinline]] void MeasuredFrame() { Engine::Frame(kFrame); }

// Fires the spawners' timer operations at once, as if all their timers came
// due together.
void CallOnSpawners(std::initializer_list<const char*> operations) {
  for (GameObject* spawner : GameObject::FindGameObjectsWithTag("Spawner")) {
    for (auto* behaviour : spawner->GetComponents<MonoBehaviour>()) {
      for (const char* operation : operations) behaviour->CallOperation(operation);
    }
  }
}

void SpawnTraffic() { CallOnSpawners({"SpawnCarContinues"}); }

void SpawnEverything() {
  CallOnSpawners({"SpawnCarContinues", "InstantiateCollectedOneCoins", "InstantiateSpeedUpPowerups",
                  "InstantiateCollectedCoinsOtherShapes", "InstantiateObstacles", "InstantiateFuleCan",
                  "InstantiateFixTheCar", "InstantiateBarrelCan"});
}
// Steps frames (untimed) firing the spawners until the road holds `count`
// objects. The spawners place things at the top of the road, so they are
// spread down it by the frames between. They fire every frame: on the fast
// road things leave at the bottom about a second after they come in, so a
// slower cadence never fills the road past about 70 and the fill would run
// on for hundreds of frames, far into the run.
void FillRoad(size_t count) {
  for (int frame = 0; frame < 600 && RoadObjects() < count; ++frame) {
    SpawnEverything();
    Engine::Frame(kFrame);
  }
}

// A frame early in the run, on three lanes.
void BM_NewGamePlayFrame(benchmark::State& state) {
  FreshRuns runs(20, [&] { state.counters["roadObjects"] = static_cast<double>(RoadObjects()); });
  TrafficWatch traffic;
  for (auto _ : state) {
    state.PauseTiming();
    runs.BeforeFrame();
    if (TrafficPositions().empty()) SpawnTraffic();
    traffic.Before();
    state.ResumeTiming();
    MeasuredFrame();
    state.PauseTiming();
    traffic.After();
    state.ResumeTiming();
  }
  traffic.Check(state);
}
BENCHMARK(BM_NewGamePlayFrame)->Unit(benchmark::kMicrosecond);

// A frame of a fast four-lane road kept at about `state.range(0)` road
// objects: the cost should grow no faster than the number of objects.
void BM_NewGamePlayFrameWithRoadObjects(benchmark::State& state) {
  const size_t wanted = static_cast<size_t>(state.range(0));
  FreshRuns runs(45, [&] {
    if (!TestMovement::inst || !TestMovement::inst->FourWayes) {
      state.SkipWithError("the road is not four lanes wide");
      return;
    }
    // The pace a run reaches after about four minutes. At the early pace the
    // things spawned frame after frame overlap at the top of the road and
    // the overlap rules remove them, so the road never holds more than
    // about 50.
    TestMovement::inst->movementSpeed = std::max(TestMovement::inst->movementSpeed, kLateRoadPace);
  });
  size_t fewest = SIZE_MAX, most = 0;
  TrafficWatch traffic;
  for (auto _ : state) {
    state.PauseTiming();
    runs.BeforeFrame();
    if (RoadObjects() < wanted * 9 / 10) FillRoad(wanted);
    const size_t now = RoadObjects();
    fewest = std::min(fewest, now);
    most = std::max(most, now);
    traffic.Before();
    state.ResumeTiming();
    MeasuredFrame();
    state.PauseTiming();
    traffic.After();
    state.ResumeTiming();
  }
  state.counters["fewest"] = static_cast<double>(fewest);
  state.counters["most"] = static_cast<double>(most);
  traffic.Check(state);
}
BENCHMARK(BM_NewGamePlayFrameWithRoadObjects)
    ->Unit(benchmark::kMicrosecond)
    ->Arg(10)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200);

}  // namespace

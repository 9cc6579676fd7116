// One frame of the single-player run, as the headless game steps it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/GameBoot.h"
#include "platform/core/GameObject.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/loop/Engine.h"
#include "platform/time/Time.h"

using namespace engine;

namespace {

// Boots the run as the headless game does, with the demo driver steering
// so the run goes on, and drives it for `seconds` of game time. The boot
// resets every registered static, so each repetition starts as a fresh
// process would (not with the last repetition's crash pausing the traffic).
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
    while (Time::time() < seconds) Engine::Frame(1.0f / 60);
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

size_t RoadObjects() {
  size_t n = 0;
  for (const char* tag : {"Enimey_Car_Empalance", "CollectedCoin", "SpeedUpPowerUps", "Obstacles", "OilSpot",
                          "GasCan", "BarrelCan"}) {
    n += GameObject::FindGameObjectsWithTag(tag).size();
  }
  return n;
}

// A frame early in the run, on three lanes.
void BM_NewGamePlayFrame(benchmark::State& state) {
  Run run(10);
  state.counters["roadObjects"] = static_cast<double>(RoadObjects());
  for (auto _ : state) Engine::Frame(1.0f / 60);
}
BENCHMARK(BM_NewGamePlayFrame)->Unit(benchmark::kMicrosecond);

// Fires every spawner's timer operations at once, as if all their timers
// came due together.
void SpawnEverything() {
  static const char* kOperations[] = {"SpawnCarContinues",      "InstantiateCollectedOneCoins",
                                      "InstantiateSpeedUpPowerups", "InstantiateCollectedCoinsOtherShapes",
                                      "InstantiateObstacles",   "InstantiateFuleCan",
                                      "InstantiateFixTheCar",   "InstantiateBarrelCan"};
  for (GameObject* spawner : GameObject::FindGameObjectsWithTag("Spawner")) {
    for (auto* behaviour : spawner->GetComponents<MonoBehaviour>()) {
      for (const char* operation : kOperations) behaviour->CallOperation(operation);
    }
  }
}

// A frame at its busiest: a fast four-lane road kept full of traffic and
// items by firing the spawners whenever it thins out.
void BM_NewGamePlayBusiestFrame(benchmark::State& state) {
  constexpr size_t kBusy = 25;
  Run run(45);
  size_t most = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < 4 && RoadObjects() < kBusy; ++i) SpawnEverything();
    most = std::max(most, RoadObjects());
    state.ResumeTiming();
    Engine::Frame(1.0f / 60);
  }
  state.counters["roadObjects"] = static_cast<double>(most);
}
BENCHMARK(BM_NewGamePlayBusiestFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

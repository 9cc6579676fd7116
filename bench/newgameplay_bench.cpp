// One frame of the single-player run, as the headless game steps it.
#include <benchmark/benchmark.h>

#include "platform/loop/Engine.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneManager.h"
#include "scenes/GameScenes.h"

using namespace engine;

namespace {

void LoadRun() {
  Engine::Reset();
  Random::InitState(1);
  scenes::RegisterGameScenes();
  SceneManager::LoadScene("NewGamePlay");
  SceneManager::ProcessPendingLoad();
}

// A frame of the run some seconds in: the car steers, the road scrolls.
void BM_NewGamePlayFrame(benchmark::State& state) {
  LoadRun();
  for (int i = 0; i < 600; ++i) Engine::Frame(1.0f / 60);
  for (auto _ : state) Engine::Frame(1.0f / 60);
  Engine::Reset();
}
BENCHMARK(BM_NewGamePlayFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

// The run report with many stored keys: its cost should grow with the number
// of keys, not with its square.
#include <benchmark/benchmark.h>

#include <string>

#include "app/RunReport.h"
#include "platform/loop/Engine.h"
#include "platform/prefs/PlayerPrefs.h"

using namespace engine;

namespace {

void BM_RunReportPrefs(benchmark::State& state) {
  Engine::Reset();
  PlayerPrefs::Close();
  for (int i = 0; i < state.range(0); ++i) PlayerPrefs::SetInt("key" + std::to_string(i), i);
  for (auto _ : state) benchmark::DoNotOptimize(app::BuildRunReport());
  state.SetComplexityN(state.range(0));
  PlayerPrefs::Close();
}
BENCHMARK(BM_RunReportPrefs)->RangeMultiplier(4)->Range(1000, 64000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

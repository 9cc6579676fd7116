// The engine's own cost per frame, before any game code.
#include <benchmark/benchmark.h>

#include "platform/core/GameObject.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/World.h"
#include "platform/loop/Engine.h"
#include "platform/time/Time.h"

using namespace engine;

namespace {

// Times whole engine frames over a fixed population of Mover objects, built before the timed loop
// and cleared by a reset after it. Mover's work is deliberately tiny: a move, a counter and a
// coroutine that resumes once per frame without ending, so the engine's bookkeeping dominates.
class Mover : public Script<Mover> {
 public:
  Mover() { RegisterOperation("Tick", &Mover::Tick); }
  void Update() override { transform().Translate({0, -Time::deltaTime(), 0}); }
  void Tick() { ++ticks; }
  Routine Loop() {
    for (;;) co_await NextFrame();
  }
  int ticks = 0;
};

// One frame with 1,000 updating objects, 1,000 running routines and 100
// repeating timers.
void BM_EngineFrame(benchmark::State& state) {
  Engine::Reset();
  for (int i = 0; i < 1000; ++i) {
    auto* m = GameObject::Create("mover")->AddComponent<Mover>();
    if (i < 100) m->InvokeRepeating("Tick", 0, 0.1f);
  }
  // Runs one untimed frame before the coroutines start, keeping the objects' first frame out of
  // the measurement.
  Engine::Frame(1.0f / 60);
  for (auto& go : World::Get().objects()) {
    auto* m = go->GetComponent<Mover>();
    m->StartCoroutine(m->Loop());
  }
  for (auto _ : state) Engine::Frame(1.0f / 60);
  state.counters["routines"] = static_cast<double>(Routines::Count());
  Engine::Reset();
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

#pragma once
// The one owner of process-wide state. Every static the game and its engine
// keep between frames (engine systems, live instances, the run clock, pause
// flags, counters, ad pacing) is registered here once, where it is defined.
// ResetAll brings all of it back to what a fresh process starts with;
// Engine::Reset calls it, so the game's boot, every test fixture and the
// headless runner start clean through that one call.
//
// A class registers its plain statics after them, in its own declaration:
//   static inline int GamesPlayed = 0;
//   static inline engine::Ref<ScoreManager> inst;
//  private:
//   static inline const engine::StaticValues statics_{GamesPlayed, inst};
// A system with its own reset registers it from its .cpp:
//   const engine::StaticReset reset{engine::ResetStage::Systems, &Tweens::Clear};
//
// What belongs to the device rather than to a game (screen size, audio
// backend, settings, the preferences store, the asset folder) is set up by
// whoever opens it and is not registered.
#include <functional>
#include <utility>

namespace engine {

// The order of a reset: objects go first, while the systems and values
// their OnDisable/OnDestroy touch still exist; then the engine systems;
// then plain values, last, so nothing written during teardown survives.
enum class ResetStage { Objects, Systems, Values };

class ProcessState {
 public:
  static void Register(ResetStage stage, std::function<void()> reset);
  static void ResetAll();
};

// Registers how a system goes back to a fresh start.
class StaticReset {
 public:
  StaticReset(ResetStage stage, std::function<void()> reset) { ProcessState::Register(stage, std::move(reset)); }
};

// Registers plain statics: each goes back to the value it had at start-up.
class StaticValues {
 public:
  template <class... T>
  explicit StaticValues(T&... values) {
    (ProcessState::Register(ResetStage::Values, [&values, initial = values] { values = initial; }), ...);
  }
};

}  // namespace engine

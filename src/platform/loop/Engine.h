#pragma once
// The frame loop. Each frame, in this order:
//   1. fixed steps (as many as the scaled frame time holds, none at time
//      scale 0); each runs every FixedUpdate, then the physics step and its
//      contact callbacks
//   2. input: main-thread tasks, the room service's messages and callbacks,
//      then scenario scripts act, queued events apply and pointer events
//      reach the widgets
//   3. Start of components new since the last frame
//   4. Update
//   5. repeating timers, then timed routines
//   6. tweens
//   7. LateUpdate
//   8. deferred destroys
//   9. a pending scene load
//  10. render
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Engine {
 public:
  enum class Phase { Input, Render };

  // What runs outside the engine hooks into its moment of the frame: a
  // scenario script or the demo driver at input, the window at render. A
  // hook that throws is logged with its owner's name and ends.
  static void AddHook(Phase phase, std::string owner, std::function<void()> hook);
  static void ClearHooks();

  static void Frame(float unscaledDeltaSeconds);
  // Back to a fresh process: no objects, routines, timers, clocks or input,
  // and every registered static of the game at its start-up value
  // (platform/state/ProcessState.h).
  static void Reset();
};

}  // namespace engine

#pragma once
// The steps the run's screens share when they leave or resume a run.
namespace runflow {

// Clears the crash's pause flags (road, traffic, road items) and the
// steering's input lock, so the next scene starts unpaused.
void ClearRunPauseFlags();

// The live car's clock, cut to whole seconds, for the reloaded run to
// resume from.
void SaveRunTimers();
// A fresh run starts at distance 0.
void ClearRunTimers();

// Loads the active scene again (at the end of the frame).
void ReloadActiveScene();

}  // namespace runflow

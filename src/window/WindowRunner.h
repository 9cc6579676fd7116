#pragma once
// Runs the game in its window with sound, at real frame time (at most
// 0.1 s a frame), until the window closes, the game quits, a script stops
// or --seconds pass. --screenshot-at saves the window at that moment and
// quits; F12 saves screenshot-N.png in the current folder at any time.
// Without a display the window is drawn offscreen. --frame-times FILE
// records every frame's cost (FrameTimeLog.h).
#include "app/CommandLine.h"

namespace window {

// Returns the process exit code.
int RunWindow(const app::Options& options);

}  // namespace window

#pragma once
// The window run (SDL, its pictures, fonts and sound; src/window) is built
// as a module of its own, tarmacrush-window.so beside the executable, and
// loaded only when a window opens: a headless run never maps SDL and the
// hundred libraries it pulls in, which would take most of its start-up.
// The module takes the engine and the game from the executable, which
// exports them.
#include "app/CommandLine.h"

namespace app {

inline constexpr const char* kWindowModuleFile = "tarmacrush-window.so";
inline constexpr const char* kWindowEntry = "tarmacrush_run_window";
using WindowEntry = int (*)(const Options*);

// Loads the module and runs the window; returns the exit code (2 with a
// message when the module cannot be loaded).
int RunWindowModule(const Options& options);

}  // namespace app

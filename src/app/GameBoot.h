#pragma once
// Brings the engine up for a run from the command line: settings, random
// seed, system language, the preferences store and its presets, the scenes,
// and the first scene.
#include <string>

#include "app/CommandLine.h"

namespace app {

// Returns false with a message when the run cannot start.
bool Boot(const Options& options, std::string& error);
void Shutdown();
std::string DefaultProfileFolder();

}  // namespace app

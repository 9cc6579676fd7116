#pragma once
// Runs the game without a window at fixed 1/60 s frames and writes the run
// report. The same options give the same report, byte for byte.
#include "app/CommandLine.h"

namespace app {

// Returns the process exit code.
int RunHeadless(const Options& options);

}  // namespace app

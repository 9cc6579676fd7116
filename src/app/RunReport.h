#pragma once
// The run report: the state of the game at the end of a run as one JSON
// object (scene, clocks, camera, stored values, active objects, objects
// created per tag, scenes loaded and the log). Equal runs give equal bytes.
#include <string>

namespace app {

std::string BuildRunReport();

}  // namespace app

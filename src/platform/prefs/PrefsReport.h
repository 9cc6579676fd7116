#pragma once
// Where the store's problems go: stderr, and the debug log so that the run
// report and the window's log show them too.
#include <string>

namespace engine {

void ReportPrefsProblem(const std::string& message);

}  // namespace engine

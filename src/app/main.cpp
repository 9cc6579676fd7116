#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "app/WindowModuleLoader.h"

namespace {

int Run(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  const auto options = app::ParseCommandLine(args, error);
  if (!options) {
    std::fprintf(stderr, "tarmacrush: %s\n\n%s", error.c_str(), app::Usage().c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(app::Usage().c_str(), stdout);
    return 0;
  }
  if (options->headless) return app::RunHeadless(*options);
  return app::RunWindowModule(*options);
}

}  // namespace

// Game code is guarded where the engine calls it; what still escapes ends
// the process with one line saying why.
int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tarmacrush: stopped by an unexpected error: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "tarmacrush: stopped by an unexpected error\n");
  }
  return 3;
}

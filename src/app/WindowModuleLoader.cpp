#include "app/WindowModuleLoader.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace app {

namespace {
// Beside the executable, wherever it was started from.
std::filesystem::path ModulePath() {
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path(kWindowModuleFile) : self.parent_path() / kWindowModuleFile;
}
}  // namespace

int RunWindowModule(const Options& options) {
  const std::string path = ModulePath().string();
  // Every symbol is bound now, so a module that does not match the
  // executable fails here with its name rather than in the middle of a run.
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    std::fprintf(stderr, "tarmacrush: cannot open the window: %s\n", dlerror());
    return 2;
  }
  auto entry = reinterpret_cast<WindowEntry>(dlsym(module, kWindowEntry));
  if (!entry) {
    std::fprintf(stderr, "tarmacrush: cannot open the window: %s has no %s\n", path.c_str(), kWindowEntry);
    return 2;
  }
  return entry(&options);
}

}  // namespace app

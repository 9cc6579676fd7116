// The module's entry, looked up by name by the executable that loaded it.
#include <type_traits>

#include "app/WindowModuleLoader.h"
#include "window/WindowRunner.h"

extern "C" int tarmacrush_run_window(const app::Options* options) { return window::RunWindow(*options); }

static_assert(std::is_same_v<decltype(&tarmacrush_run_window), app::WindowEntry>);

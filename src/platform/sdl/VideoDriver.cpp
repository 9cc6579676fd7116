/*
 * Decides through environment variables alone, so it must run before SDL's video starts.
 */
#include "platform/sdl/VideoDriver.h"

#include <cstdlib>
#include <string_view>

namespace engine::sdl {

namespace {
std::string_view Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}
}  // namespace

bool ChooseVideoDriver() {
  if (Env("SDL_VIDEODRIVER").empty() && Env("DISPLAY").empty() && Env("WAYLAND_DISPLAY").empty()) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
  }
  // Read afresh, so an offscreen driver named by the user counts too.
  return Env("SDL_VIDEODRIVER") == "offscreen";
}

}  // namespace engine::sdl

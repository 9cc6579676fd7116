#pragma once
// Picks where the window goes before SDL starts its video.
namespace engine::sdl {

// With no display to show a window on (neither DISPLAY nor WAYLAND_DISPLAY
// set) and no driver named in SDL_VIDEODRIVER, selects SDL's offscreen
// driver, which renders real frames into memory. Returns true when the
// window will not be seen (offscreen), so it can be opened hidden.
bool ChooseVideoDriver();

}  // namespace engine::sdl

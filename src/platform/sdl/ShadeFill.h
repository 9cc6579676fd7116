#pragma once
// A translucent colour over a rectangle of the software renderer's window,
// blended straight into the window's pixels. SDL's software renderer blends
// a fill one pixel at a time (about 1.7 ms for the screen-wide shade behind
// a panel at 540x960); the same arithmetic over whole rows, which the
// compiler vectorises, costs a tenth of that. Pixels come out as SDL's own
// blend gives them.
#include <SDL.h>

namespace engine::sdl {

// Blends `color` over `rect` (window pixels, within the renderer's clip
// rectangle) after running the drawing queued so far. False, having drawn
// nothing, where another renderer or a render target draws, or the
// window's pixels are not in the 32-bit layout this knows: the caller then
// fills the rectangle through SDL.
bool ShadeFill(SDL_Renderer* renderer, const SDL_Rect& rect, SDL_Color color);

}  // namespace engine::sdl

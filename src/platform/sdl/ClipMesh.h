#pragma once
// Cuts triangles to a rectangle before they are drawn. SDL's software
// rasteriser goes wrong on triangles much larger than the screen (a road
// piece reaching far above it, a menu panel parked off to the side), and
// nothing outside the screen is seen anyway.
#include <SDL.h>

#include "platform/sdl/TiledQuad.h"

namespace engine::sdl {

// Replaces the triangles of `mesh` by their parts inside `view` (SDL
// pixels), with colours and texture coordinates carried along. Triangles
// wholly inside are kept as they are; those wholly outside are dropped.
void ClipToRect(Mesh& mesh, SDL_FRect view);

}  // namespace engine::sdl

#pragma once
// Readies triangles for SDL's software rasteriser, which goes wrong on
// large textured triangles: it steps texture coordinates in 32-bit fixed
// point, and texel x area overflows (samples land blocks apart or outside
// the picture, and it may crash). Cutting triangles to the screen (a road
// piece reaching far above it, a menu panel parked off to the side) and
// splitting the big ones keeps them within its range; the other renderers
// draw the same picture either way.
#include <SDL.h>

#include "platform/sdl/TiledQuad.h"

namespace engine::sdl {

// Replaces the triangles of `mesh` by their parts inside `view` (SDL
// pixels), with colours and texture coordinates carried along. Triangles
// wholly inside are kept as they are; those wholly outside are dropped.
void ClipToRect(Mesh& mesh, SDL_FRect view);

// Splits textured triangles until area (pixels) x texel coordinate stays
// well inside the rasteriser's range for a texture of this size.
void SplitLargeTriangles(Mesh& mesh, int textureWidth, int textureHeight);
inline void SplitLargeTriangles(Mesh& mesh, SDL_Texture* texture) {
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  SplitLargeTriangles(mesh, w, h);
}

}  // namespace engine::sdl

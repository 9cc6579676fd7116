#pragma once
// Draws the pieces of an upright quad with SDL's rectangle copy. A copy
// samples the picture evenly (and smoothly when scaled), where SDL's
// software triangles may sample the two halves of a quad a texel apart.
#include <SDL.h>

#include <vector>

#include "platform/sdl/TiledQuad.h"

namespace engine::sdl {

// `quad` must be axis-aligned; mirrored axes flip the copies. Without a
// texture the pieces are filled with the colour.
void DrawUpright(SDL_Renderer* renderer, SDL_Texture* texture, const Parallelogram& quad,
                 const std::vector<TilePiece>& pieces, SDL_Color color);

}  // namespace engine::sdl

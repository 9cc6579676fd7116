#include "platform/sdl/UprightCopy.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

void DrawUpright(SDL_Renderer* renderer, SDL_Texture* texture, const Parallelogram& quad,
                 const std::vector<TilePiece>& pieces, SDL_Color color) {
  int tw = 0, th = 0;
  if (texture) {
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
  } else {
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
  }
  for (const TilePiece& p : pieces) {
    const Vector2 a = quad.At(p.s0, p.t0), b = quad.At(p.s1, p.t1);  // opposite corners
    // Edges on whole pixels: pictures that meet (the tiles of a stack) share
    // their edge, where SDL's software renderer would cut position and size
    // apart and leave a gap of a pixel.
    const float left = std::round(std::min(a.x, b.x)), top = std::round(std::min(a.y, b.y));
    const SDL_FRect dst{left, top, std::round(std::max(a.x, b.x)) - left, std::round(std::max(a.y, b.y)) - top};
    if (dst.w <= 0 || dst.h <= 0) continue;
    if (!texture) {
      SDL_RenderFillRectF(renderer, &dst);
      continue;
    }
    const int x0 = static_cast<int>(std::lround(std::min(p.u0, p.u1) * tw));
    const int x1 = static_cast<int>(std::lround(std::max(p.u0, p.u1) * tw));
    const int y0 = static_cast<int>(std::lround(std::min(p.y0, p.y1) * th));
    const int y1 = static_cast<int>(std::lround(std::max(p.y0, p.y1) * th));
    if (x1 <= x0 || y1 <= y0) continue;
    const SDL_Rect src{x0, y0, x1 - x0, y1 - y0};
    // The picture runs the other way from the screen along a mirrored axis.
    int flip = SDL_FLIP_NONE;
    if ((p.u1 > p.u0) != (b.x > a.x)) flip |= SDL_FLIP_HORIZONTAL;
    if ((p.y1 > p.y0) != (b.y > a.y)) flip |= SDL_FLIP_VERTICAL;
    SDL_RenderCopyExF(renderer, texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
  }
}

}  // namespace engine::sdl

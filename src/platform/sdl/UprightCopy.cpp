#include "platform/sdl/UprightCopy.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/ShadeFill.h"
#include "platform/sdl/TextureCache.h"

namespace engine::sdl {

namespace {
// The middle width x height pixels of `src`.
SDL_Rect CroppedTo(SDL_Rect src, int width, int height) {
  return {src.x + (src.w - width) / 2, src.y + (src.h - height) / 2, width, height};
}
}  // namespace

void DrawUpright(SDL_Renderer* renderer, SDL_Texture* texture, const Parallelogram& quad,
                 const std::vector<TilePiece>& pieces, SDL_Color color) {
  int tw = 0, th = 0;
  if (texture) {
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_SetTextureBlendMode(texture, TextureCache::BlendFor(texture, color.a));
  } else {
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    // An opaque colour is written, not blended: SDL's software renderer
    // blends a fill pixel by pixel.
    if (color.a == 255) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  }
  for (const TilePiece& p : pieces) {
    const Vector2 a = quad.At(p.s0, p.t0), b = quad.At(p.s1, p.t1);  // opposite corners
    // Edges on whole pixels: pictures that meet (the tiles of a stack) share
    // their edge, where SDL's software renderer would cut position and size
    // apart and leave a gap of a pixel.
    const float left = std::round(std::min(a.x, b.x)), top = std::round(std::min(a.y, b.y));
    SDL_FRect dst{left, top, std::round(std::max(a.x, b.x)) - left, std::round(std::max(a.y, b.y)) - top};
    if (dst.w <= 0 || dst.h <= 0) continue;
    if (!texture) {
      const SDL_Rect pixels{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                            static_cast<int>(dst.h)};
      if (color.a == 255 || !ShadeFill(renderer, pixels, color)) SDL_RenderFillRectF(renderer, &dst);
      continue;
    }
    const int x0 = static_cast<int>(std::lround(std::min(p.u0, p.u1) * tw));
    const int x1 = static_cast<int>(std::lround(std::max(p.u0, p.u1) * tw));
    const int y0 = static_cast<int>(std::lround(std::min(p.y0, p.y1) * th));
    const int y1 = static_cast<int>(std::lround(std::max(p.y0, p.y1) * th));
    if (x1 <= x0 || y1 <= y0) continue;
    SDL_Rect src{x0, y0, x1 - x0, y1 - y0};
    // A picture rasterised for this size (rounded up) is copied unscaled:
    // SDL's software renderer scales through a temporary buffer.
    const float wider = static_cast<float>(src.w) - dst.w, taller = static_cast<float>(src.h) - dst.h;
    if (wider >= 0 && wider <= 1 && taller >= 0 && taller <= 1) {
      dst.w = static_cast<float>(src.w);
      dst.h = static_cast<float>(src.h);
    } else if (TextureCache::Croppable(texture) && wider >= 0 && taller >= 0 &&
               wider <= static_cast<float>(TextureCache::CropMargin(static_cast<int>(dst.w))) &&
               taller <= static_cast<float>(TextureCache::CropMargin(static_cast<int>(dst.h)))) {
      src = CroppedTo(src, static_cast<int>(dst.w), static_cast<int>(dst.h));
    }
    // The picture runs the other way from the screen along a mirrored axis.
    int flip = SDL_FLIP_NONE;
    if ((p.u1 > p.u0) != (b.x > a.x)) flip |= SDL_FLIP_HORIZONTAL;
    if ((p.y1 > p.y0) != (b.y > a.y)) flip |= SDL_FLIP_VERTICAL;
    SDL_RenderCopyExF(renderer, texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
  }
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  } else {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  }
}

}  // namespace engine::sdl

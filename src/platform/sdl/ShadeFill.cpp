#include "platform/sdl/ShadeFill.h"

#include <cstdint>
#include <cstring>

namespace engine::sdl {

namespace {

bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) &&
         std::strcmp(info.name, "software") == 0;
}

// SDL's blend of a fill: each channel d becomes d * (255 - a) / 255 + c * a / 255.
// Red and blue are scaled together, 16 bits apart (a product stays below
// 65536), and x / 255 is (x + 1 + (x >> 8)) >> 8, exact for such products.
void BlendRow(uint32_t* row, int count, uint32_t r, uint32_t g, uint32_t b, uint32_t inverse) {
  const uint32_t shade = (r << 16) | (g << 8) | b;  // no channel sum passes 255
  for (int x = 0; x < count; ++x) {
    const uint32_t p = row[x];
    const uint32_t rb = (p & 0x00ff00ffu) * inverse, gg = ((p >> 8) & 0xffu) * inverse;
    const uint32_t rbScaled = ((rb + 0x00010001u + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    const uint32_t gScaled = (gg + 1 + (gg >> 8)) >> 8;
    row[x] = (p & 0xff000000u) | ((rbScaled | (gScaled << 8)) + shade);
  }
}

}  // namespace

bool ShadeFill(SDL_Renderer* renderer, const SDL_Rect& rect, SDL_Color color) {
  if (SDL_GetRenderTarget(renderer) || !IsSoftware(renderer)) return false;
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
  if (!surface || surface->format->format != SDL_PIXELFORMAT_RGB888) return false;
  SDL_Rect area{0, 0, surface->w, surface->h};
  if (SDL_RenderIsClipEnabled(renderer)) {
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer, &clip);
    if (!SDL_IntersectRect(&area, &clip, &area)) return true;
  }
  if (!SDL_IntersectRect(&area, &rect, &area)) return true;
  if (SDL_RenderFlush(renderer) != 0 || SDL_LockSurface(surface) != 0) return false;
  const uint32_t a = color.a;
  const uint32_t r = color.r * a / 255, g = color.g * a / 255, b = color.b * a / 255;
  for (int y = area.y; y < area.y + area.h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch) + area.x;
    BlendRow(row, area.w, r, g, b, 255 - a);
  }
  SDL_UnlockSurface(surface);
  return true;
}

}  // namespace engine::sdl

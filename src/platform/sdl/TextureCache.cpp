/*
 * Get turns the drawn size into a step on a logarithmic scale and keeps one texture per path and
 * step, so an SVG is rasterised afresh only when its size crosses into another step. Other
 * pictures stay at step 0 and are scaled by the renderer. Every hit stamps the frame number, which
 * EndFrame uses to evict the longest unused textures once the byte budget is exceeded. A path that
 * fails once is remembered and gives null from then on.
 */
#include "platform/sdl/TextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/log/Debug.h"
#include "platform/render/Sprite.h"
#include "platform/resources/Resources.h"
#include "platform/sdl/PictureCache.h"

namespace engine::sdl {

namespace {
constexpr int kSmallestOctave = -4;  // 1/16 of the picture's own size
constexpr int kLargestOctave = 3;    // 8 times it
// Pictures larger than this at their own size (the road pieces) are sized
// in quarter octaves: their textures are big, and a half octave of spare
// size would cost them up to twice the memory.
constexpr long kFinePixels = 1'000'000;

bool HasExtension(const std::string& path, const char* extension) {
  const size_t n = SDL_strlen(extension);
  return path.size() >= n && SDL_strcasecmp(path.c_str() + path.size() - n, extension) == 0;
}

int StepsPerOctave(const Sprite& sprite) {
  return static_cast<long>(sprite.width) * sprite.height > kFinePixels ? 4 : 2;
}

// The step (a half or quarter octave) at or above `scale`.
int StepFor(float scale, int perOctave) {
  // Written this way round so that NaN also lands on step 0, the picture's own size.
  if (!(scale > 0)) return 0;
  // A scale of 1.5 gives log2 0.585: in half octaves 1.17 rounds up to step 2, a factor of 2; in
  // quarter octaves 2.34 rounds up to step 3, a factor of about 1.68. Rounding up means textures
  // are shrunk rather than stretched, and the small subtraction keeps float noise just above a
  // step from taking the next one.
  const int step = static_cast<int>(std::ceil(std::log2(scale) * perOctave - 1e-4));
  return std::clamp(step, kSmallestOctave * perOctave, kLargestOctave * perOctave);
}
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  const bool known = SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0;
  // 4096 stands in when the renderer reports no usable limit.
  maxTextureSide_ = known ? std::min(info.max_texture_width, info.max_texture_height) : 4096;
  if (maxTextureSide_ <= 0) maxTextureSide_ = 4096;
}

TextureCache::~TextureCache() {
  // The renderer must still exist here, because destroying it frees its textures as well.
  for (auto& [key, entry] : textures_) SDL_DestroyTexture(entry.texture);
}

void TextureCache::EndFrame() {
  ++frame_;
  while (bytes_ > kBudgetBytes) {
    auto oldest = textures_.end();
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
      // Recently drawn textures are spared even over budget; evicting them would mean loading them
      // again almost at once.
      if (frame_ - it->second.lastDrawn < kIdleFrames) continue;
      if (oldest == textures_.end() || it->second.lastDrawn < oldest->second.lastDrawn) oldest = it;
    }
    if (oldest == textures_.end()) return;  // everything kept is in use
    SDL_DestroyTexture(oldest->second.texture);
    bytes_ -= oldest->second.bytes;
    textures_.erase(oldest);
  }
}

SDL_Texture* TextureCache::Get(const Sprite& sprite, float drawnWidth, float drawnHeight) {
  if (failed_.count(sprite.path) || sprite.width <= 0 || sprite.height <= 0) return nullptr;
  const bool svg = HasExtension(sprite.path, ".svg");
  int step = 0;
  if (svg) {
    // The larger of the two ratios, so the texture is fine enough along both sides.
    const float scale = std::max(drawnWidth / static_cast<float>(sprite.width), drawnHeight / static_cast<float>(sprite.height));
    step = StepFor(scale, StepsPerOctave(sprite));
  }
  const auto key = std::make_pair(sprite.path, step);
  if (auto it = textures_.find(key); it != textures_.end()) {
    it->second.lastDrawn = frame_;
    return it->second.texture;
  }

  double scale = std::pow(2.0, static_cast<double>(step) / StepsPerOctave(sprite));
  const int longest = std::max(sprite.width, sprite.height);
  // Both sides share the capped scale, which keeps the proportions: with a limit of 4096, a
  // 3000x1000 picture at scale 2 becomes 4096x1365.
  scale = std::min(scale, static_cast<double>(maxTextureSide_) / longest);
  const int w = std::max(1, static_cast<int>(std::lround(sprite.width * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(sprite.height * scale)));
  SDL_Texture* texture = sprite.encoded ? LoadEncoded(sprite) : Load(sprite.path, svg, w, h);
  if (!texture) {
    failed_.insert(sprite.path);
    return nullptr;
  }
  int textureW = 0, textureH = 0;
  // The real size is asked for, since a decoded picture need not measure w by h. The same byte
  // count is later subtracted on eviction, which keeps the total exact.
  SDL_QueryTexture(texture, nullptr, nullptr, &textureW, &textureH);
  const size_t bytes = static_cast<size_t>(textureW) * static_cast<size_t>(textureH) * 4;
  textures_.emplace(key, Entry{texture, bytes, frame_});
  bytes_ += bytes;
  return texture;
}

void TextureCache::Preload(const std::string& path) {
  if (!HasExtension(path, ".svg") && !HasExtension(path, ".png")) {
    if (!Resources::Locate(path)) Debug::LogWarning("Missing asset " + path);
    return;
  }
  if (SpritePtr sprite = Sprite::Load(path)) {
    // Drawing at its own size means scale 1, so this fills step 0; an SVG drawn at another step is
    // still rasterised when first needed.
    Get(*sprite, static_cast<float>(sprite->width), static_cast<float>(sprite->height));
  }
}

SDL_Texture* TextureCache::LoadEncoded(const Sprite& sprite) {
  SDL_RWops* rw = SDL_RWFromConstMem(sprite.encoded->data(), static_cast<int>(sprite.encoded->size()));
  // The 1 makes the loader close the stream, also on failure; Load passes 0 and closes its own.
  SDL_Surface* surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!surface) {
    Debug::LogError("Texture: cannot decode the picture " + sprite.path + ": " + IMG_GetError());
    return nullptr;
  }
  return Upload(surface, sprite.path);
}

SDL_Texture* TextureCache::Load(const std::string& path, bool svg, int width, int height) {
  const auto file = Resources::Locate(path);
  if (!file) {
    Debug::LogError("Texture: no picture at assets/" + path);
    return nullptr;
  }
  SDL_Surface* surface = nullptr;
  if (svg) {
    std::ifstream in(*file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    surface = PictureCache::Rasterise(bytes, width, height);
  } else if (SDL_RWops* rw = SDL_RWFromFile(file->c_str(), "rb")) {
    surface = IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
  }
  if (!surface) {
    Debug::LogError("Texture: cannot decode assets/" + path + ": " + IMG_GetError());
    return nullptr;
  }
  return Upload(surface, "assets/" + path);
}

// Takes over the surface and frees it whether or not the upload works, so callers must not touch
// it afterwards.
SDL_Texture* TextureCache::Upload(SDL_Surface* surface, const std::string& name) {
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (!texture) {
    Debug::LogError("Texture: cannot upload " + name + ": " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

}  // namespace engine::sdl

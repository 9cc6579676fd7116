#include "platform/sdl/TextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/app/Application.h"
#include "platform/log/Debug.h"
#include "platform/render/Sprite.h"
#include "platform/resources/Resources.h"
#include "platform/sdl/PictureCache.h"

namespace engine::sdl {

namespace {
constexpr int kSmallestOctave = -4;  // 1/16 of the picture's own size
constexpr int kLargestOctave = 3;    // 8 times it
// Pictures larger than this at their own size (the road tiles) are sized
// in quarter octaves: their textures are big, and a half octave of spare
// size would cost them up to twice the memory.
constexpr long kFinePixels = 1'000'000;
// The height of the screen the art is drawn for.
constexpr float kReferenceHeight = 1920;
// Pixels of finished pictures made into textures in one frame: more wait
// for the next, so a burst of preloads does not make one long frame.
constexpr size_t kUploadBytesPerFrame = 8u << 20;

bool HasExtension(const std::string& path, const char* extension) {
  const size_t n = SDL_strlen(extension);
  return path.size() >= n && SDL_strcasecmp(path.c_str() + path.size() - n, extension) == 0;
}

int StepsPerOctave(const Sprite& sprite) {
  return static_cast<long>(sprite.width) * sprite.height > kFinePixels ? 4 : 2;
}

// The step (a half or quarter octave) at or above `scale`.
int StepFor(float scale, int perOctave) {
  if (!(scale > 0)) return 0;
  const int step = static_cast<int>(std::ceil(std::log2(scale) * perOctave - 1e-4));
  return std::clamp(step, kSmallestOctave * perOctave, kLargestOctave * perOctave);
}

// Reads and decodes a picture file; safe on any thread.
SDL_Surface* Decode(const std::string& path, bool svg, int width, int height, std::string& error) {
  const auto file = Resources::Locate(path);
  if (!file) {
    error = "Texture: no picture at assets/" + path;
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
  if (!surface) error = "Texture: cannot decode assets/" + path + ": " + IMG_GetError();
  return surface;
}

int WorkerCount() {
  const unsigned cores = std::thread::hardware_concurrency();
  return static_cast<int>(std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 4u));
}
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer), workers_(WorkerCount()) {
  SDL_RendererInfo info;
  const bool known = SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0;
  maxTextureSide_ = known ? std::min(info.max_texture_width, info.max_texture_height) : 4096;
  if (maxTextureSide_ <= 0) maxTextureSide_ = 4096;
}

TextureCache::~TextureCache() {
  for (auto& [key, entry] : textures_) SDL_DestroyTexture(entry.texture);
}

void TextureCache::EndFrame() {
  ++frame_;
  Collect();
  LetGoReplacedSizes();
  while (bytes_ > kBudgetBytes) {
    auto oldest = textures_.end();
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
      if (frame_ - it->second.lastDrawn < kIdleFrames) continue;
      if (oldest == textures_.end() || it->second.lastDrawn < oldest->second.lastDrawn) oldest = it;
    }
    if (oldest == textures_.end()) return;  // everything kept is in use
    SDL_DestroyTexture(oldest->second.texture);
    bytes_ -= oldest->second.bytes;
    textures_.erase(oldest);
  }
}

void TextureCache::WaitForWorkers() {
  workers_.WaitUntilIdle();
  Collect();
}

void TextureCache::Collect() {
  size_t uploaded = 0;
  for (RasterWorkers::Done& done : workers_.TakeDone()) {
    requested_.erase(done.key);
    if (!done.surface) {
      if (failed_.insert(done.key.first).second) Debug::LogError(done.error);
      continue;
    }
    if (textures_.count(done.key) || uploaded > kUploadBytesPerFrame) {
      // Rasterised meanwhile in a frame, or over this frame's share: the
      // disk cache has it for the next request.
      SDL_FreeSurface(done.surface);
      continue;
    }
    uploaded += static_cast<size_t>(done.surface->w) * static_cast<size_t>(done.surface->h) * 4;
    if (SDL_Texture* texture = Upload(done.surface, "assets/" + done.key.first)) Keep(done.key, texture);
  }
}

void TextureCache::Keep(const Key& key, SDL_Texture* texture) {
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
  textures_.emplace(key, Entry{texture, bytes, frame_});
  bytes_ += bytes;
}

// A size not drawn for a while, of a picture drawn at another size since:
// it was a stand-in, or the picture is drawn larger or smaller now.
void TextureCache::LetGoReplacedSizes() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    const auto next = std::next(it);
    const bool idle = frame_ - it->second.lastDrawn >= kIdleFrames;
    bool replaced = false;
    for (auto other = textures_.lower_bound({it->first.first, INT32_MIN});
         idle && other != textures_.end() && other->first.first == it->first.first; ++other) {
      replaced = replaced || (other != it && other->second.lastDrawn > it->second.lastDrawn);
    }
    if (replaced) {
      SDL_DestroyTexture(it->second.texture);
      bytes_ -= it->second.bytes;
      textures_.erase(it);
    }
    it = next;
  }
}

SDL_Point TextureCache::SizeAt(const Sprite& sprite, int step) const {
  double scale = std::pow(2.0, static_cast<double>(step) / StepsPerOctave(sprite));
  const int longest = std::max(sprite.width, sprite.height);
  scale = std::min(scale, static_cast<double>(maxTextureSide_) / longest);
  return {std::max(1, static_cast<int>(std::lround(sprite.width * scale))),
          std::max(1, static_cast<int>(std::lround(sprite.height * scale)))};
}

void TextureCache::Request(const Sprite& sprite, int step) {
  const Key key{sprite.path, step};
  if (textures_.count(key) || !requested_.insert(key).second) return;
  const SDL_Point size = SizeAt(sprite, step);
  const bool svg = HasExtension(sprite.path, ".svg");
  workers_.Submit(key, [path = sprite.path, svg, size](std::string& error) {
    return Decode(path, svg, size.x, size.y, error);
  });
}

std::map<TextureCache::Key, TextureCache::Entry>::iterator TextureCache::OtherSize(const std::string& path,
                                                                                   int step) {
  auto best = textures_.end();
  for (auto it = textures_.lower_bound({path, INT32_MIN}); it != textures_.end() && it->first.first == path; ++it) {
    if (best == textures_.end() || std::abs(it->first.second - step) < std::abs(best->first.second - step)) best = it;
  }
  return best;
}

SDL_Texture* TextureCache::Get(const Sprite& sprite, float drawnWidth, float drawnHeight) {
  // A stack is drawn by its tiles (WorldDrawer).
  if (!sprite.tiles.empty() || failed_.count(sprite.path) || sprite.width <= 0 || sprite.height <= 0) return nullptr;
  const bool svg = HasExtension(sprite.path, ".svg");
  int step = 0;
  if (svg) {
    const float scale = std::max(drawnWidth / static_cast<float>(sprite.width), drawnHeight / static_cast<float>(sprite.height));
    step = StepFor(scale, StepsPerOctave(sprite));
  }
  const Key key{sprite.path, step};
  if (auto it = textures_.find(key); it != textures_.end()) {
    it->second.lastDrawn = frame_;
    return it->second.texture;
  }
  if (svg && !sprite.encoded) {
    if (auto other = OtherSize(sprite.path, step); other != textures_.end()) {
      Request(sprite, step);
      other->second.lastDrawn = frame_;
      return other->second.texture;
    }
  }

  SDL_Texture* texture = nullptr;
  if (sprite.encoded) {
    texture = LoadEncoded(sprite);
  } else {
    const SDL_Point size = SizeAt(sprite, step);
    std::string error;
    if (SDL_Surface* surface = Decode(sprite.path, svg, size.x, size.y, error)) {
      texture = Upload(surface, "assets/" + sprite.path);
    } else {
      Debug::LogError(error);
    }
  }
  if (!texture) {
    failed_.insert(sprite.path);
    return nullptr;
  }
  Keep(key, texture);
  return texture;
}

bool TextureCache::Preload(const std::string& path) {
  if (!HasExtension(path, ".svg") && !HasExtension(path, ".png")) {
    if (!Resources::Locate(path)) Debug::LogWarning("Missing asset " + path);
    return true;
  }
  const SpritePtr sprite = Sprite::Load(path);
  if (!sprite || failed_.count(path)) return true;
  const float scale = static_cast<float>(Screen::height()) / kReferenceHeight;
  const int step = HasExtension(path, ".svg") ? StepFor(scale, StepsPerOctave(*sprite)) : 0;
  if (OtherSize(path, step) != textures_.end()) return true;
  Request(*sprite, step);
  return false;
}

SDL_Texture* TextureCache::LoadEncoded(const Sprite& sprite) {
  SDL_RWops* rw = SDL_RWFromConstMem(sprite.encoded->data(), static_cast<int>(sprite.encoded->size()));
  SDL_Surface* surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!surface) {
    Debug::LogError("Texture: cannot decode the picture " + sprite.path + ": " + IMG_GetError());
    return nullptr;
  }
  return Upload(surface, sprite.path);
}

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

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
// The height of the screen the art is drawn for.
constexpr float kReferenceHeight = 1920;
// Pixels of finished pictures made into textures in one frame: more wait
// for the next, so a burst of preloads does not make one long frame.
constexpr size_t kUploadBytesPerFrame = 8u << 20;

bool HasExtension(const std::string& path, const char* extension) {
  const size_t n = SDL_strlen(extension);
  return path.size() >= n && SDL_strcasecmp(path.c_str() + path.size() - n, extension) == 0;
}

// Pictures of more than a million pixels at their own size (the road tiles) are
// rasterised at exactly the whole pixels they are drawn at, so SDL copies
// them unscaled: a scaled copy of one costs the frame a temporary buffer of
// its drawn size and a pass of filtering. Their "step" is the texture's size.
bool IsExact(const Sprite& sprite) {
  return static_cast<long>(sprite.width) * sprite.height > 1'000'000;
}
// Large pictures drawn out of their proportions go by quarter octaves:
// their textures are big, and a half octave of spare size would cost them
// up to twice the memory.
int StepsPerOctave(const Sprite& sprite) { return IsExact(sprite) ? 4 : 2; }
constexpr int kExactHeightBits = 15;
int ExactStep(int width, int height) { return (width << kExactHeightBits) | height; }
// The rasteriser keeps a picture's proportions, so only a picture drawn in
// them is rasterised at its exact size; one stretched goes by quarter octaves.
bool Proportional(const Sprite& sprite, float drawnWidth, float drawnHeight) {
  const float own = static_cast<float>(sprite.width) / static_cast<float>(sprite.height);
  return drawnHeight > 0 && std::fabs(drawnWidth / drawnHeight / own - 1) < 0.01f;
}
// Half-octave steps stay far below the smallest exact one (a pixel wide).
bool IsExactKey(const std::pair<std::string, int>& key) { return key.second >= (1 << kExactHeightBits); }
SDL_Point ExactSize(int step) { return {step >> kExactHeightBits, step & ((1 << kExactHeightBits) - 1)}; }

// A texture's alpha can be skipped when every pixel is opaque (the road
// tiles): an opaque texture drawn at full alpha is copied, not blended.
bool IsOpaque(SDL_Surface* surface) {
  if (surface->format->Amask == 0) return true;
  if (SDL_LockSurface(surface) != 0) return false;
  const Uint32 mask = surface->format->Amask;
  bool opaque = true;
  for (int y = 0; opaque && y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      if ((row[x] & mask) != mask) {
        opaque = false;
        break;
      }
    }
  }
  SDL_UnlockSurface(surface);
  return opaque;
}

// Marks an opaque picture on its surface, for Upload.
SDL_Surface* MarkOpacity(SDL_Surface* surface) {
  if (surface && surface->format->BytesPerPixel == 4 && IsOpaque(surface)) {
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
  }
  return surface;
}
int kOpaqueMark;  // the user data of opaque textures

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
  return MarkOpacity(surface);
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

bool TextureCache::SizeInWork(const std::string& path) const {
  const auto it = requested_.lower_bound({path, INT32_MIN});
  return it != requested_.end() && it->first == path;
}

// A size not drawn for a while, of a picture drawn at another size since:
// it was a stand-in, or the picture is drawn larger or smaller now. Sizes
// of exact pictures go in the frame after they were replaced: one resized
// for a while would otherwise keep a big texture per size.
void TextureCache::LetGoReplacedSizes() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    const auto next = std::next(it);
    const uint64_t idleFor = IsExactKey(it->first) ? 1 : kIdleFrames;
    const bool idle = frame_ - it->second.lastDrawn >= idleFor;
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
  if (IsExactKey({sprite.path, step})) return ExactSize(step);
  double scale = std::pow(2.0, static_cast<double>(step) / StepsPerOctave(sprite));
  const int longest = std::max(sprite.width, sprite.height);
  scale = std::min(scale, static_cast<double>(maxTextureSide_) / longest);
  return {std::max(1, static_cast<int>(std::lround(sprite.width * scale))),
          std::max(1, static_cast<int>(std::lround(sprite.height * scale)))};
}

void TextureCache::Request(const Sprite& sprite, int step) {
  const Key key{sprite.path, step};
  if (textures_.count(key) || requested_.count(key)) return;
  // A picture drawn at exact sizes, resized frame after frame, waits for
  // its size in work before asking for the newest.
  if (IsExact(sprite) && SizeInWork(sprite.path)) return;
  requested_.insert(key);
  const SDL_Point size = SizeAt(sprite, step);
  const bool svg = HasExtension(sprite.path, ".svg");
  workers_.Submit(key, [path = sprite.path, svg, size](std::string& error) {
    return Decode(path, svg, size.x, size.y, error);
  });
}

int TextureCache::ExactStepFor(float drawnWidth, float drawnHeight) const {
  // Rounded up: tiles drawn edge to edge then meet or overlap by a pixel,
  // never leave a gap.
  auto side = [&](float drawn) {
    const float whole = std::ceil(drawn - 1e-3f);
    return whole >= 1 ? std::min(static_cast<int>(whole), maxTextureSide_) : 1;
  };
  return ExactStep(side(drawnWidth), side(drawnHeight));
}

int TextureCache::StepToDraw(const Sprite& sprite, float drawnWidth, float drawnHeight) const {
  if (!HasExtension(sprite.path, ".svg")) return 0;  // decoded at its own size
  if (IsExact(sprite) && Proportional(sprite, drawnWidth, drawnHeight)) return ExactStepFor(drawnWidth, drawnHeight);
  const float scale = std::max(drawnWidth / static_cast<float>(sprite.width), drawnHeight / static_cast<float>(sprite.height));
  return StepFor(scale, StepsPerOctave(sprite));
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
  const int step = StepToDraw(sprite, drawnWidth, drawnHeight);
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
  const int step = StepToDraw(*sprite, static_cast<float>(sprite->width) * scale, static_cast<float>(sprite->height) * scale);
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
  SDL_BlendMode surfaceBlend = SDL_BLENDMODE_BLEND;
  SDL_GetSurfaceBlendMode(surface, &surfaceBlend);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (!texture) {
    Debug::LogError("Texture: cannot upload " + name + ": " + SDL_GetError());
    return nullptr;
  }
  // Blended unless a drawer knows better (BlendFor): a faded opaque picture still blends.
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  if (surfaceBlend == SDL_BLENDMODE_NONE) SDL_SetTextureUserData(texture, &kOpaqueMark);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

SDL_BlendMode TextureCache::BlendFor(SDL_Texture* texture, Uint8 alpha) {
  return alpha == 255 && SDL_GetTextureUserData(texture) == &kOpaqueMark ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

}  // namespace engine::sdl

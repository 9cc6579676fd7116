#include "platform/sdl/TextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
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
// Pixels of finished pictures made into textures in one frame (past the
// first): more wait for the next frames, so a burst of preloads, or the road
// tiles resized together, do not make one long frame. A road tile's upload
// costs the software renderer about a millisecond.
constexpr size_t kUploadBytesPerFrame = 2u << 20;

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

// The same pixels in another 32-bit format, converted where they are: a
// second buffer the size of a road tile on each worker would raise the
// process's peak memory. The new surface takes over the pixel buffer.
SDL_Surface* ConvertInPlace(SDL_Surface* surface, Uint32 format) {
  SDL_Surface* converted =
      SDL_CreateRGBSurfaceWithFormatFrom(surface->pixels, surface->w, surface->h, 32, surface->pitch, format);
  if (!converted) return surface;
  if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch, format,
                        surface->pixels, surface->pitch) != 0) {
    SDL_FreeSurface(converted);
    return surface;
  }
  converted->flags = (converted->flags & ~SDL_PREALLOC) | (surface->flags & SDL_SIMD_ALIGNED);
  surface->flags |= SDL_PREALLOC;
  SDL_FreeSurface(surface);
  return converted;
}

// Puts a decoded picture in the format its texture is drawn from and marks
// an opaque one on its surface, for Upload.
SDL_Surface* ForDrawing(SDL_Surface* surface, const TextureCache::Formats& formats) {
  if (!surface || surface->format->BytesPerPixel != 4 || SDL_MUSTLOCK(surface)) return surface;
  const bool opaque = IsOpaque(surface);
  const Uint32 format = opaque ? formats.opaque : formats.translucent;
  if (format != SDL_PIXELFORMAT_UNKNOWN && surface->format->format != format) surface = ConvertInPlace(surface, format);
  if (opaque) SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
  return surface;
}
// The user data of the textures: what a drawer may do with one.
struct Marks {
  bool opaque;     // no transparent pixel
  bool croppable;  // rasterised at the whole pixels drawn
};
constexpr Marks kMarks[2][2] = {{{false, false}, {false, true}}, {{true, false}, {true, true}}};
const Marks& MarksOf(SDL_Texture* texture) {
  const void* marks = SDL_GetTextureUserData(texture);
  return marks ? *static_cast<const Marks*>(marks) : kMarks[0][0];
}
void Mark(SDL_Texture* texture, bool opaque, bool croppable) {
  SDL_SetTextureUserData(texture, const_cast<Marks*>(&kMarks[opaque][croppable]));
}

// The step (a half or quarter octave) at or above `scale`.
int StepFor(float scale, int perOctave) {
  if (!(scale > 0)) return 0;
  const int step = static_cast<int>(std::ceil(std::log2(scale) * perOctave - 1e-4));
  return std::clamp(step, kSmallestOctave * perOctave, kLargestOctave * perOctave);
}

// Reads and decodes a picture file; safe on any thread.
SDL_Surface* Decode(const std::string& path, bool svg, int width, int height, const TextureCache::Formats& formats,
                    std::string& error) {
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
  return ForDrawing(surface, formats);
}

bool Lists(const SDL_RendererInfo& info, Uint32 format) {
  for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
    if (info.texture_formats[i] == format) return true;
  }
  return false;
}

// The window's own layout, and the same layout with alpha, where the
// renderer takes them.
TextureCache::Formats FormatsFor(SDL_Renderer* renderer) {
  TextureCache::Formats formats;
  SDL_RendererInfo info;
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  if (!window || SDL_GetRendererInfo(renderer, &info) != 0) return formats;
  const Uint32 screen = SDL_GetWindowPixelFormat(window);
  const bool argb = screen == SDL_PIXELFORMAT_RGB888 || screen == SDL_PIXELFORMAT_ARGB8888;
  const bool abgr = screen == SDL_PIXELFORMAT_BGR888 || screen == SDL_PIXELFORMAT_ABGR8888;
  const Uint32 opaque = argb ? SDL_PIXELFORMAT_RGB888 : abgr ? SDL_PIXELFORMAT_BGR888 : SDL_PIXELFORMAT_UNKNOWN;
  const Uint32 translucent = argb ? SDL_PIXELFORMAT_ARGB8888 : abgr ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_UNKNOWN;
  if (Lists(info, opaque)) formats.opaque = opaque;
  if (Lists(info, translucent)) formats.translucent = translucent;
  return formats;
}

int WorkerCount() {
  const unsigned cores = std::thread::hardware_concurrency();
  return static_cast<int>(std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 4u));
}

// A kept size of an exact picture larger than the one drawn by at most half
// the crop margin.
bool CloseStandIn(int keptStep, int step) {
  if (!IsExactKey({"", keptStep}) || !IsExactKey({"", step})) return false;
  const SDL_Point kept = ExactSize(keptStep), drawn = ExactSize(step);
  return kept.x >= drawn.x && kept.y >= drawn.y && 2 * (kept.x - drawn.x) <= TextureCache::CropMargin(drawn.x) &&
         2 * (kept.y - drawn.y) <= TextureCache::CropMargin(drawn.y);
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer), workers_(WorkerCount()) {
  SDL_RendererInfo info;
  const bool known = SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0;
  maxTextureSide_ = known ? std::min(info.max_texture_width, info.max_texture_height) : 4096;
  if (maxTextureSide_ <= 0) maxTextureSide_ = 4096;
  formats_ = FormatsFor(renderer);
}

TextureCache::~TextureCache() {
  for (auto& [key, entry] : textures_) SDL_DestroyTexture(entry.texture);
  for (RasterWorkers::Done& done : finished_) SDL_FreeSurface(done.surface);
}

void TextureCache::EndFrame() {
  ++frame_;
  askedInFrame_.clear();
  Collect(kUploadBytesPerFrame);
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
  Collect(SIZE_MAX);
}

void TextureCache::FinishDrawn(std::chrono::steady_clock::time_point deadline) {
  for (const Key& key : askedInFrame_) {
    if (std::chrono::steady_clock::now() >= deadline) break;
    if (requested_.count(key)) workers_.Finish(key);
  }
  Collect(SIZE_MAX);
}

void TextureCache::Collect(size_t budget) {
  for (RasterWorkers::Done& done : workers_.TakeDone()) finished_.push_back(std::move(done));
  size_t uploaded = 0;
  while (!finished_.empty()) {
    RasterWorkers::Done& done = finished_.front();
    const size_t bytes =
        done.surface ? static_cast<size_t>(done.surface->w) * static_cast<size_t>(done.surface->h) * 4 : 0;
    if (uploaded > 0 && uploaded + bytes > budget) return;  // the rest wait for the next frame
    requested_.erase(done.key);
    if (!done.surface) {
      if (failed_.insert(done.key.first).second) Debug::LogError(done.error);
    } else if (textures_.count(done.key)) {
      SDL_FreeSurface(done.surface);  // rasterised meanwhile in a frame
    } else {
      uploaded += bytes;
      if (SDL_Texture* texture = Upload(done.surface, "assets/" + done.key.first)) Keep(done.key, texture);
    }
    finished_.pop_front();
  }
}

void TextureCache::Keep(const Key& key, SDL_Texture* texture) {
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
  Mark(texture, MarksOf(texture).opaque, IsExactKey(key));
  textures_.emplace(key, Entry{texture, bytes, frame_});
  bytes_ += bytes;
}

SDL_Texture* TextureCache::FinishInWork(const std::string& path) {
  const auto inWork = requested_.lower_bound({path, INT32_MIN});
  if (inWork == requested_.end() || inWork->first != path) return nullptr;
  const Key key = *inWork;
  workers_.Finish(key);
  for (RasterWorkers::Done& done : workers_.TakeDone()) finished_.push_back(std::move(done));
  const auto done = std::find_if(finished_.begin(), finished_.end(), [&](const auto& d) { return d.key == key; });
  if (done == finished_.end()) return nullptr;
  SDL_Surface* surface = done->surface;
  const std::string error = done->error;
  finished_.erase(done);
  requested_.erase(key);
  SDL_Texture* texture = surface ? Upload(surface, "assets/" + path) : nullptr;
  if (!texture) {
    if (!surface && failed_.insert(path).second) Debug::LogError(error);
    return nullptr;
  }
  Keep(key, texture);
  return texture;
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
  workers_.Submit(key, [path = sprite.path, svg, size, formats = formats_](std::string& error) {
    return Decode(path, svg, size.x, size.y, formats, error);
  });
}

void TextureCache::AskForDrawn(const Sprite& sprite, int step) {
  if (!requested_.count({sprite.path, step})) askedInFrame_.push_back({sprite.path, step});
  Request(sprite, step);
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
  const auto first = textures_.lower_bound({path, INT32_MIN});
  auto ofPath = [&](auto it) { return it != textures_.end() && it->first.first == path; };
  if (IsExactKey({path, step})) {
    // The smallest size at least as large as the one drawn, within the
    // margin a drawer crops away.
    const SDL_Point drawn = ExactSize(step);
    auto best = textures_.end();
    for (auto it = first; ofPath(it); ++it) {
      if (!IsExactKey(it->first)) continue;
      const SDL_Point kept = ExactSize(it->first.second);
      if (kept.x < drawn.x || kept.y < drawn.y || kept.x > drawn.x + CropMargin(drawn.x) ||
          kept.y > drawn.y + CropMargin(drawn.y)) {
        continue;
      }
      if (best == textures_.end() || it->first.second < best->first.second) best = it;
    }
    if (best != textures_.end()) return best;
  }
  auto best = textures_.end();
  for (auto it = first; ofPath(it); ++it) {
    if (best == textures_.end() || std::abs(it->first.second - step) < std::abs(best->first.second - step)) best = it;
  }
  return best;
}

int TextureCache::CropMargin(int drawn) { return std::max(1, static_cast<int>(static_cast<float>(drawn) * kCropMargin)); }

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
      // A picture resized frame after frame (the road tiles as the camera
      // draws back) is rasterised again only once its stand-in is half its
      // margin off: each new size costs a frame its upload.
      if (!CloseStandIn(other->first.second, step)) AskForDrawn(sprite, step);
      other->second.lastDrawn = frame_;
      return other->second.texture;
    }
    // A size a worker has in hand (preloaded, not yet done) is finished
    // here, not decoded a second time in the frame; it stands in as above.
    if (SDL_Texture* inWork = FinishInWork(sprite.path)) {
      AskForDrawn(sprite, step);
      return inWork;
    }
  }

  SDL_Texture* texture = nullptr;
  if (sprite.encoded) {
    texture = LoadEncoded(sprite);
  } else {
    const SDL_Point size = SizeAt(sprite, step);
    std::string error;
    if (SDL_Surface* surface = Decode(sprite.path, svg, size.x, size.y, formats_, error)) {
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
  SDL_Surface* surface = ForDrawing(rw ? IMG_Load_RW(rw, 1) : nullptr, formats_);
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
  Mark(texture, surfaceBlend == SDL_BLENDMODE_NONE, false);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

SDL_BlendMode TextureCache::BlendFor(SDL_Texture* texture, Uint8 alpha) {
  return alpha == 255 && MarksOf(texture).opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

bool TextureCache::Croppable(SDL_Texture* texture) { return MarksOf(texture).croppable; }

}  // namespace engine::sdl

#pragma once
// The pictures of sprites as textures. A PNG is decoded once. An SVG is
// rasterised at the size it is drawn, rounded up to the next half octave of
// its own size (0.5x, 0.71x, 1x, 1.41x, 2x, ...), so it stays sharp at any
// scale without being rasterised again for every small change. Pictures of
// more than a million pixels (the road pieces) go by quarter octaves.
//
// Textures are kept while they fit a budget of pixel memory; past it, the
// ones not drawn for a while are let go (the largest are the road pieces of
// picture sets the road has left behind). One drawn again is read back from
// the rasterised-picture cache on disk (PictureCache.h).
#include <SDL.h>

#include <cstdint>

#include <map>
#include <set>
#include <string>

namespace engine {
class Sprite;
}

namespace engine::sdl {

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer);
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  ~TextureCache();

  // A texture good for drawing `sprite` drawnWidth x drawnHeight pixels;
  // null when the file cannot be decoded (logged once per file).
  SDL_Texture* Get(const Sprite& sprite, float drawnWidth, float drawnHeight);
  // Decodes a sprite at its own size ahead of use (scene preloading).
  void Preload(const std::string& path);

  size_t size() const { return textures_.size(); }
  // Pixel memory of the textures kept, in bytes.
  size_t bytes() const { return bytes_; }
  // Called once a frame: lets go of textures past the budget.
  void EndFrame();

  static constexpr size_t kBudgetBytes = 24u << 20;
  static constexpr uint64_t kIdleFrames = 120;  // two seconds at 60 frames a second

 private:
  SDL_Texture* Load(const std::string& path, bool svg, int width, int height);
  // A downloaded picture, from the bytes the sprite carries.
  SDL_Texture* LoadEncoded(const Sprite& sprite);
  // Makes a texture of the surface and frees the surface.
  SDL_Texture* Upload(SDL_Surface* surface, const std::string& name);

  SDL_Renderer* renderer_;
  int maxTextureSide_;
  struct Entry {
    SDL_Texture* texture;
    size_t bytes;
    uint64_t lastDrawn;  // frame number
  };
  std::map<std::pair<std::string, int>, Entry> textures_;  // (path, half octave)
  size_t bytes_ = 0;
  uint64_t frame_ = 0;
  std::set<std::string> failed_;
};

}  // namespace engine::sdl

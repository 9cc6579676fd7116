#pragma once
// The pictures of sprites as textures. A PNG is decoded once. An SVG is
// rasterised at the size it is drawn, rounded up to the next half octave of
// its own size (0.5x, 0.71x, 1x, 1.41x, 2x, ...), so it stays sharp at any
// scale without being rasterised again for every small change. Pictures of
// more than a million pixels (the road tiles) are rasterised at the whole
// pixels they are drawn at (rounded up), so they are copied unscaled; drawn
// out of their proportions, they go by quarter octaves.
//
// Preloading decodes pictures on worker threads at the size this screen
// usually draws them. A picture drawn at a size not yet rasterised, while
// another size of it is there, is drawn at that size for the few frames a
// worker takes to rasterise the size asked for; only a picture never seen
// before is rasterised in the frame that first draws it.
//
// Textures are kept while they fit a budget of pixel memory; past it, the
// ones not drawn for a while are let go (the tiles of picture sets the road
// has left behind). A size replaced by the one drawn goes after a while
// whatever the budget. One drawn again is read back from the
// rasterised-picture cache on disk (PictureCache.h).
#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/sdl/RasterWorkers.h"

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
  // Starts decoding a picture ahead of use (scene preloading) at the size
  // this screen usually needs: its own size times the screen's height over
  // the 1920-pixel reference screen. True once some size of it is in (or it
  // cannot be, which is logged).
  bool Preload(const std::string& path);

  size_t size() const { return textures_.size(); }
  // Pixel memory of the textures kept, in bytes.
  size_t bytes() const { return bytes_; }
  // Called once a frame: makes textures of the pictures the workers have
  // finished, and lets go of textures past the budget.
  void EndFrame();
  // Waits until the workers have finished everything asked of them (tests).
  void WaitForWorkers();
  // Before a scene's first frame: finishes the sizes the frame drawn last
  // asked the workers for, on this thread if they are not begun, until
  // `deadline`, and makes textures of every picture finished so far (the
  // launch has the time a frame has not).
  void FinishDrawn(std::chrono::steady_clock::time_point deadline);

  // How to draw a texture of this cache at `alpha`: copied when its picture
  // is opaque and drawn at full alpha, else blended. Textures keep blending
  // as their own mode.
  static SDL_BlendMode BlendFor(SDL_Texture* texture, Uint8 alpha);
  // True for a texture of a picture rasterised at the whole pixels it is
  // drawn at. While a worker rasterises the size now drawn, the smallest
  // kept size at least as large stands in if it is larger by at most
  // CropMargin pixels: drawn 1:1 with that margin cropped evenly from its
  // edges, it costs a frame a plain copy instead of a scaled one (a road
  // tile shrinking frame after frame as the camera draws back).
  static bool Croppable(SDL_Texture* texture);
  // The pixels a croppable stand-in may exceed a drawn side of `drawn` pixels by.
  static int CropMargin(int drawn);

  // The pixel formats textures are made in, for opaque pictures and for
  // those with transparent pixels: the renderer's own (its screen's layout)
  // where it takes them, so a copy moves pixels without converting each
  // one (an opaque one row by row). Unknown: as decoded.
  struct Formats {
    Uint32 opaque = SDL_PIXELFORMAT_UNKNOWN;
    Uint32 translucent = SDL_PIXELFORMAT_UNKNOWN;
  };

  static constexpr float kCropMargin = 0.025f;
  static constexpr size_t kBudgetBytes = 24u << 20;
  static constexpr uint64_t kIdleFrames = 120;  // two seconds at 60 frames a second

 private:
  using Key = RasterWorkers::Key;
  struct Entry {
    SDL_Texture* texture;
    size_t bytes;
    uint64_t lastDrawn;  // frame number
  };

  // The texture's size for `step` of `sprite`.
  SDL_Point SizeAt(const Sprite& sprite, int step) const;
  // The step of `sprite` drawn drawnWidth x drawnHeight pixels.
  int StepToDraw(const Sprite& sprite, float drawnWidth, float drawnHeight) const;
  // The step of a picture rasterised at exactly the size it is drawn.
  int ExactStepFor(float drawnWidth, float drawnHeight) const;
  // Asks a worker for the picture at `step`, unless it is asked for already.
  void Request(const Sprite& sprite, int step);
  // Request for the size a drawing needs, remembered for FinishDrawn.
  void AskForDrawn(const Sprite& sprite, int step);
  // Makes textures of finished pictures, about `budget` bytes of them.
  void Collect(size_t budget);
  void Keep(const Key& key, SDL_Texture* texture);
  // A kept size of the picture other than `step`, the nearest; or end().
  std::map<Key, Entry>::iterator OtherSize(const std::string& path, int step);
  void LetGoReplacedSizes();
  // Finishes a size of the picture that a worker has been asked for and
  // makes its texture; null when none is asked for or it cannot be decoded.
  SDL_Texture* FinishInWork(const std::string& path);
  // True while a worker rasterises some size of the picture.
  bool SizeInWork(const std::string& path) const;
  // A downloaded picture, from the bytes the sprite carries.
  SDL_Texture* LoadEncoded(const Sprite& sprite);
  // Makes a texture of the surface and frees the surface.
  SDL_Texture* Upload(SDL_Surface* surface, const std::string& name);

  SDL_Renderer* renderer_;
  int maxTextureSide_;
  Formats formats_;
  std::map<Key, Entry> textures_;  // (path, size step)
  size_t bytes_ = 0;
  uint64_t frame_ = 0;
  std::set<std::string> failed_;
  std::set<Key> requested_;  // asked of the workers, not yet made a texture
  std::vector<Key> askedInFrame_;  // asked by the frame's drawing, since the last EndFrame
  std::deque<RasterWorkers::Done> finished_;  // rasterised, waiting for their frame's upload
  RasterWorkers workers_;
};

}  // namespace engine::sdl

#pragma once
// Draws one frame into the window's renderer: the world through the main
// camera, then the user interface. It also hooks itself into the frame
// loop (render moment) and into scene preloading, so asynchronous loads
// rasterise their pictures ahead of the scene.
#include <SDL.h>

#include <chrono>

#include "platform/core/Color.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/TextTextures.h"
#include "platform/sdl/TextureCache.h"
#include "platform/sdl/UiDrawer.h"
#include "platform/sdl/WorldDrawer.h"

namespace engine::sdl {

class FrameRenderer {
 public:
  explicit FrameRenderer(SDL_Renderer* renderer);
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;
  ~FrameRenderer();

  // Adds the render hook and the scene preloader; both end with this object.
  void Install();
  // Clears and draws; the caller presents (or reads the pixels first).
  void Draw();
  // Draws the scene unseen before its first frame, so that the frame finds
  // its fonts open, its lines of text made, its pictures at the sizes it
  // draws them (waiting for the workers until `deadline`) and the
  // renderer's first draws done (a GL driver compiles its shaders then).
  void Prepare(std::chrono::steady_clock::time_point deadline);

  // Behind the world where no sprite covers it, when no camera gives its own.
  Color background{0.08f, 0.08f, 0.1f, 1};
  TextureCache& textures() { return textures_; }

 private:
  SDL_Renderer* renderer_;
  TextureCache textures_;
  Fonts fonts_;
  TextTextures lines_;
  WorldDrawer world_;
  UiDrawer ui_;
  bool installed_ = false;
};

}  // namespace engine::sdl

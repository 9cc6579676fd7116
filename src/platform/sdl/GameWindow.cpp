/*
 * Opens SDL's video, window and renderer in that order and keeps what each step made, so a failed
 * Open leaves the rest to the destructor. Afterwards the renderer's output size is copied to
 * Screen, and a drawn frame can be written out as a PNG.
 */
#include "platform/sdl/GameWindow.h"

#include <SDL_image.h>

#include "platform/app/Application.h"

namespace engine::sdl {

// Runs in reverse order of Open. The checks let it clean up after an Open that stopped halfway or
// was never called.
GameWindow::~GameWindow() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GameWindow::Open(const WindowOptions& options, std::string& error) {
  // Fingers are read as fingers: SDL must not also replay them as a mouse,
  // nor the mouse as a finger (the mouse is touch 0 already).
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Software frames stay in software: no GL texture behind the window.
  if (options.software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot start the video: ") + SDL_GetError();
    return false;
  }
  videoStarted_ = true;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                             options.height, flags);
  if (!window_) {
    error = std::string("cannot open the window: ") + SDL_GetError();
    return false;
  }
  // The software renderer is reached in two ways: it was asked for, so this line is skipped, or
  // the accelerated one could not be made.
  if (!options.software) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    error = std::string("cannot create a renderer: ") + SDL_GetError();
    return false;
  }
  SDL_RendererInfo info;
  // Read back from the renderer rather than assumed, because the software one above is created
  // without asking for vsync.
  vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SyncScreenSize();
  return true;
}

std::string GameWindow::rendererName() const {
  SDL_RendererInfo info;
  return renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "";
}

void GameWindow::SyncScreenSize() const {
  int w = 0, h = 0;
  // An empty output size is ignored, and Screen is told only of a real change, so this can be
  // called repeatedly.
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0 &&
      (w != Screen::width() || h != Screen::height())) {
    Screen::SetSize(w, h);
  }
}

bool GameWindow::SaveScreenshot(const std::string& path, std::string& error) const {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) {
    error = SDL_GetError();
    return false;
  }
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
  if (!shot) {
    error = SDL_GetError();
    return false;
  }
  // The surface's pitch is passed because its rows may be padded: 3 bytes a pixel need not fill a
  // row exactly. A failed read skips the save, and the surface is freed either way.
  const bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) == 0 &&
                  IMG_SavePNG(shot, path.c_str()) == 0;
  if (!ok) error = "cannot save " + path + ": " + SDL_GetError();
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace engine::sdl

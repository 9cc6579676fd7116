/*
 * Clears the render target, draws the world when there is a main camera and then the interface
 * over it, and lastly tells the text, font and picture caches that a frame has ended. Install lets
 * the engine's render phase drive Draw, and lets scene loads poll the same picture cache that
 * drawing uses.
 */
#include "platform/sdl/FrameRenderer.h"

#include "platform/loop/Engine.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/Convert.h"

namespace engine::sdl {

FrameRenderer::FrameRenderer(SDL_Renderer* renderer)
    : renderer_(renderer),
      textures_(renderer),
      lines_(renderer, fonts_),
      world_(renderer, textures_),
      ui_(renderer, textures_, fonts_, lines_) {}

FrameRenderer::~FrameRenderer() {
  // Engine hooks cannot be removed one by one; the owner clears them.
  if (installed_) SceneManager::preloader = nullptr;
}

void FrameRenderer::Install() {
  installed_ = true;
  Engine::AddHook(Engine::Phase::Render, "window renderer", [this] { Draw(); });
  SceneManager::preloader = [this](const std::string& path) { return textures_.Preload(path); };
}

void FrameRenderer::Draw() {
  const Camera* camera = Camera::main();
  const SDL_Color bg = ToSdlColor(camera ? camera->backgroundColor : background);
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
  SDL_RenderClear(renderer_);
  if (camera) world_.Draw(*camera);
  ui_.Draw();
  lines_.EndFrame();
  fonts_.EndFrame();
  textures_.EndFrame();
}

void FrameRenderer::Prepare(std::chrono::steady_clock::time_point deadline) {
  Draw();
  // The first pass makes the caches ask for what the scene needs, and the second draws with what
  // was finished. Each pass also ends a cache frame, so Prepare ages unused entries by two.
  textures_.FinishDrawn(deadline);
  Draw();
  // Reading a pixel waits until the renderer has carried out the draws.
  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderFlush(renderer_);
  SDL_RenderReadPixels(renderer_, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

}  // namespace engine::sdl

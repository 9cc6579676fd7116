#pragma once
// The game's window and its SDL renderer.
#include <SDL.h>

#include <string>

namespace engine::sdl {

struct WindowOptions {
  std::string title = "Tarmacrush";
  int width = 540;  // points; a portrait phone's proportions
  int height = 960;
  bool hidden = false;
  // The software renderer draws the same pixels on every machine (tests,
  // offscreen pictures) and needs no GPU driver.
  bool software = false;
};

class GameWindow {
 public:
  GameWindow() = default;
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;
  ~GameWindow();

  // Starts SDL's video and opens a resizable window with a vsynced renderer
  // (the software one when no other starts).
  bool Open(const WindowOptions& options, std::string& error);

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  bool hasVsync() const { return vsync_; }
  // The renderer SDL picked ("opengl", "software", ...).
  std::string rendererName() const;

  // Screen::SetSize follows the drawable size (pixels, not points).
  void SyncScreenSize() const;
  // Saves the frame drawn so far as an RGB PNG; call before Present().
  bool SaveScreenshot(const std::string& path, std::string& error) const;
  // Executes the drawing commands queued so far (SDL batches them).
  void Flush() const { SDL_RenderFlush(renderer_); }
  void Present() const { SDL_RenderPresent(renderer_); }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool vsync_ = false;
  bool videoStarted_ = false;
};

}  // namespace engine::sdl

#pragma once
// Lines of text rendered once into white textures (the draw colour is
// applied when they are drawn) and kept while they are in use: a label that
// changes every frame does not pile up textures.
#include <SDL.h>

#include <map>
#include <string>
#include <tuple>

#include "platform/sdl/Fonts.h"

namespace engine::sdl {

struct LineTexture {
  SDL_Texture* texture = nullptr;  // null for an empty line
  int width = 0;
  int height = 0;
};

class TextTextures {
 public:
  TextTextures(SDL_Renderer* renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {}
  TextTextures(const TextTextures&) = delete;
  TextTextures& operator=(const TextTextures&) = delete;
  ~TextTextures();

  // The line as UTF-8, drawn as given (Arabic arrives shaped and ordered).
  LineTexture Get(const FontFace& face, int pixelSize, const std::string& line);
  // Drops the lines not drawn in the last `frames` frames.
  void EndFrame(int frames = 60);
  size_t size() const { return lines_.size(); }

 private:
  struct Entry {
    LineTexture line;
    long lastUsed;
  };
  SDL_Renderer* renderer_;
  Fonts& fonts_;
  std::map<std::tuple<FontFace, int, std::string>, Entry> lines_;
  long frame_ = 0;
};

}  // namespace engine::sdl

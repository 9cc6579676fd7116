/*
 * Get returns the stored texture of a line or renders it, stamping it with the current frame
 * number; EndFrame advances that number and destroys lines left unused too long. The cache keeps
 * ownership of the textures it hands out.
 */
#include "platform/sdl/TextTextures.h"

#include "platform/log/Debug.h"

namespace engine::sdl {

TextTextures::~TextTextures() {
  for (auto& [key, entry] : lines_) {
    if (entry.line.texture) SDL_DestroyTexture(entry.line.texture);
  }
}

LineTexture TextTextures::Get(const FontFace& face, int pixelSize, const std::string& line) {
  auto key = std::make_tuple(face, pixelSize, line);
  if (auto it = lines_.find(key); it != lines_.end()) {
    it->second.lastUsed = frame_;
    return it->second.line;
  }
  LineTexture out;
  TTF_Font* font = fonts_.Get(face, pixelSize);
  // Not stored, so the font is asked for again next time.
  if (!font) return out;
  out.height = TTF_FontHeight(font);
  if (!line.empty()) {
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) {
      Debug::LogError(std::string("Text: cannot render a line: ") + TTF_GetError());
    } else {
      out.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      out.width = surface->w;
      out.height = surface->h;
      SDL_FreeSurface(surface);
      if (out.texture) SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    }
  }
  // Empty lines and failed renders are stored too, so a bad line logs its error once while it
  // stays in use.
  lines_.emplace(std::move(key), Entry{out, frame_});
  return out;
}

void TextTextures::EndFrame(int frames) {
  ++frame_;
  for (auto it = lines_.begin(); it != lines_.end();) {
    // With 60 frames, a line last used in frame 10 goes when the counter reaches 71.
    if (frame_ - it->second.lastUsed > frames) {
      if (it->second.line.texture) SDL_DestroyTexture(it->second.line.texture);
      it = lines_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::sdl

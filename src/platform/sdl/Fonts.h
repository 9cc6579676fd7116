#pragma once
// The game's fonts, found by path among the Debian font packages: DejaVu
// Sans for English and for Arabic (it covers the Arabic presentation forms
// and draws them as given; see Fonts.cpp). A font is opened once per pixel
// size; sizes unused for a while are closed.
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace engine::sdl {

struct FontFace {
  std::string family;  // "english" or "arabic"
  bool bold = false;
  auto operator<=>(const FontFace&) const = default;
};

// The first existing file of the fallback list of a face.
std::string FindFontFile(const FontFace& face);

class Fonts {
 public:
  Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
  ~Fonts();

  // Null when no file of the face exists (logged once per face).
  TTF_Font* Get(const FontFace& face, int pixelSize);
  // Closes the sizes not asked for in the last `frames` calls of EndFrame.
  void EndFrame(int frames = 120);

 private:
  struct Open {
    TTF_Font* font;
    long lastUsed;
  };
  const std::vector<char>* FileOf(const FontFace& face);

  std::map<FontFace, std::unique_ptr<std::vector<char>>> files_;  // null: none found
  std::map<std::tuple<FontFace, int>, Open> open_;
  long frame_ = 0;
};

}  // namespace engine::sdl

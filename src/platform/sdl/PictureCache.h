#pragma once
// Rasterised SVG pictures kept on disk between launches, so a launch after
// the first reads pixels instead of rasterising: one file per picture and
// size under the user's cache folder ($XDG_CACHE_HOME/tarmacrush/pictures,
// else ~/.cache/tarmacrush/pictures), named by a hash of the SVG's bytes and
// the size, so an edited picture is rasterised again. A file that is short,
// damaged or not ours is rasterised again and replaced; files are written
// under a temporary name and renamed, so a killed process leaves no half file.
#include <SDL.h>

#include <string>

namespace engine::sdl {

class PictureCache {
 public:
  // The folder in use (empty when there is no home to keep it in).
  static std::string Folder();
  // The picture of `svg` (the file's bytes) at width x height as an RGBA32
  // surface the caller frees; null when the bytes cannot be rasterised.
  static SDL_Surface* Rasterise(const std::string& svg, int width, int height);
};

}  // namespace engine::sdl

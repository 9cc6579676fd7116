#pragma once
// SDL_image rasterises an SVG at one scale for both axes (the smaller of the
// two the size asks for) and rounds the picture's size up, so the last row or
// column is only partly covered: a faint line where pictures meet or repeat.
// Given a picture with a viewBox, this rewrites its root element to the
// exact size wanted, stretched to fill it (preserveAspectRatio="none"), so
// every row and column is covered. The stretch is below a pixel.
#include <string>

namespace engine::sdl {

// The SVG's bytes sized to width x height; unchanged without a viewBox.
std::string SvgAtSize(const std::string& svg, int width, int height);

}  // namespace engine::sdl

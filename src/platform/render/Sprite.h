#pragma once
// A picture under assets/ (SVG or PNG) with its size in pixels. Sprites are
// loaded once per path and shared; the window backend decodes the file
// itself and draws it at the size given here.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

class Sprite {
 public:
  // Pixels per world unit: a 100-pixel-wide picture is one unit wide.
  static constexpr float kPixelsPerUnit = 100;

  std::string path;   // relative to assets/, as given to Load
  int width = 0;      // pixels, from the SVG width/height attributes or the PNG header
  int height = 0;
  float pixelsPerUnit = kPixelsPerUnit;
  Vector2 pivot{0.5f, 0.5f};  // point of the picture placed at the object's position, 0..1 from bottom-left
  // A picture that is not a file (a downloaded avatar): its PNG bytes. Its
  // `path` is then only a name for the texture cache.
  std::shared_ptr<const std::string> encoded;
  // A picture made of others stacked bottom to top, all as wide as it (the
  // run's road pieces: four tiles, most of them the same). It is drawn tile
  // by tile, so a tile that repeats is rasterised once, at the size the
  // screen needs; `path` is then only its name.
  std::vector<SpritePtr> tiles;

  // Size in world units at scale one.
  Vector2 worldSize() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
  // Width over height; 0 for a picture without a size.
  float aspect() const { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 0; }

  // The sprite at `path` under assets/, or null (with an error logged once
  // per path) when the file is missing or its size cannot be read.
  static SpritePtr Load(const std::string& path);
  // A picture of the built-in resources by its resource name, without the
  // extension: "Sprites/_2/Driver-2" is assets/resources/Sprites/_2/Driver-2.svg.
  static SpritePtr FromResources(const std::string& name) { return Load("resources/" + name + ".svg"); }
  // A sprite of downloaded PNG bytes, named after `name`; null when they are
  // not a whole PNG (signature, chunk checksums, header, data, end).
  static SpritePtr FromPng(std::string bytes, const std::string& name);
  // The tiles stacked bottom to top, named `name`; null (with an error
  // logged) when a tile is missing or the tiles differ in width.
  static SpritePtr Stack(const std::string& name, std::vector<SpritePtr> bottomToTop);
  // Forgets loaded sprites (tests, asset reloads).
  static void ClearCache();
};

}  // namespace engine

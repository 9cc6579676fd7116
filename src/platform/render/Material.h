#pragma once
// How a renderer maps its texture onto its quad. Offsets and scales are in
// texture units (1 = the whole picture); the texture repeats, so an offset
// of 1.25 looks like 0.25. A material with its own texture draws that
// picture in the renderer's quad (the renderer's sprite still gives the
// quad's size and pivot), so one surface can swap its picture by swapping
// its material.
#include "platform/core/Math.h"
#include <utility>

#include "platform/render/Sprite.h"

namespace engine {

struct Material {
  Material() = default;
  Material(Vector2 offset, Vector2 scale, SpritePtr texture = nullptr)
      : mainTextureOffset(offset), mainTextureScale(scale), mainTexture(std::move(texture)) {}

  Vector2 mainTextureOffset;
  Vector2 mainTextureScale{1, 1};
  // Empty: the renderer's own sprite.
  SpritePtr mainTexture;
};

}  // namespace engine

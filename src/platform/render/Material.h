#pragma once
// How a renderer maps its texture onto its quad. Offsets and scales are in
// texture units (1 = the whole picture); the texture repeats, so an offset
// of 1.25 looks like 0.25.
#include "platform/core/Math.h"

namespace engine {

struct Material {
  Vector2 mainTextureOffset;
  Vector2 mainTextureScale{1, 1};
};

}  // namespace engine

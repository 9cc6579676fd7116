/*
 * Scales the sprite's size by the absolute lossy scale, so mirroring through a negative scale
 * leaves the size unchanged.
 */
#include "platform/render/SpriteRenderer.h"

#include <cmath>

#include "platform/core/Transform.h"

namespace engine {

Vector2 SpriteRenderer::worldSize() const {
  if (!sprite) return {};
  const Vector2 size = sprite->worldSize();
  const Vector3 scale = transform().lossyScale();
  return {size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)};
}

}  // namespace engine

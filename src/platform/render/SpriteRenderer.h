#pragma once
// Draws a sprite in the world at its object's transform.
//
// How the window backend draws it (when isActiveAndEnabled() and sprite set):
//  - a quad of worldSize() world units, centred so that the sprite's pivot
//    sits at transform().position(), rotated by transform().eulerAngles().z
//    degrees (counter-clockwise);
//  - mirrored horizontally / vertically by flipX / flipY (and by a negative
//    lossy scale);
//  - modulated by `color` (RGBA 0..1, alpha blended);
//  - ordered by sortingOrder (lower first), then by position().z (larger z
//    first: further from the camera), then by creation order;
//  - texture coordinates: uv' = uv * material.mainTextureScale +
//    material.mainTextureOffset, with the texture repeating (wrap) outside
//    0..1. With the default material this is the plain picture; the road
//    scrolls by moving mainTextureOffset.y.
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"

namespace engine {

class SpriteRenderer : public ScriptBase<SpriteRenderer, Component> {
 public:
  SpritePtr sprite;
  Color color = Color::white();
  int sortingOrder = 0;
  bool flipX = false;
  bool flipY = false;
  Material material;

  // Drawn size in world units: sprite pixels / pixelsPerUnit x |lossy scale|;
  // zero without a sprite.
  Vector2 worldSize() const;
};

}  // namespace engine

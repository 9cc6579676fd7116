#pragma once
// Draws the world as the main camera sees it: every live sprite renderer,
// frame-animated skeleton and particle system in draw order (sortingOrder,
// then further z first, then creation order). Sprites follow their
// material's texture offset and scale; consecutive pieces with the same
// picture go in one draw call.
#include <SDL.h>

#include <optional>

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/sdl/TextureCache.h"
#include "platform/sdl/TiledQuad.h"
#include "platform/sdl/TurnedPictures.h"

namespace engine {
class Camera;
class ParticleSystem;
class SkeletonAnimation;
class Sprite;
class SpriteRenderer;
class Transform;
struct Material;
}  // namespace engine

namespace engine::sdl {

class WorldDrawer {
 public:
  WorldDrawer(SDL_Renderer* renderer, TextureCache& textures)
      : renderer_(renderer), textures_(textures), turned_(renderer) {}
  void Draw(const Camera& camera);

 private:
  void Append(const Camera& camera, const SpriteRenderer& sprite);
  void Append(const Camera& camera, const SkeletonAnimation& skeleton);
  void Append(const Camera& camera, const ParticleSystem& particles);
  // A sprite placed by a transform: pivot at its position, turned by its z
  // angle, mirrored by the flips and by negative scales.
  void AppendPlaced(const Camera& camera, const Sprite& sprite, const Transform& transform, bool flipX, bool flipY,
                    const Material& material, Color color);
  // Adds a quad of `sprite` (or of plain colour without one) to the batch.
  void AppendQuad(const Parallelogram& quad, const Sprite* sprite, const Material& material, Color color);
  void Flush();

  SDL_Renderer* renderer_;
  TextureCache& textures_;
  TurnedPictures turned_;  // turned pictures standing still (software renderer)
  Mesh mesh_;
  std::optional<SDL_Texture*> batchTexture_;  // set while a batch is open; null texture: plain colour
};

}  // namespace engine::sdl

#pragma once
// Triangles for a textured parallelogram whose texture coordinates follow
// a material: uv = (s, t) * mainTextureScale + mainTextureOffset over the
// picture's own (s, t) in 0..1 (t up), with the picture repeating. SDL's
// renderers clamp texture coordinates, so the quad is cut where uv crosses
// a whole number and each piece samples its own copy of the picture.
#include <SDL.h>

#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Material.h"

namespace engine::sdl {

struct Parallelogram {
  Vector2 origin;  // where (s, t) = (0, 0) lands, in SDL pixels (y down)
  Vector2 sAxis;   // from (0, 0) to (1, 0)
  Vector2 tAxis;   // from (0, 0) to (0, 1)
};

struct Mesh {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  void Clear() {
    vertices.clear();
    indices.clear();
  }
};

// Appends the pieces to `mesh`. At most kMaxTiles copies are drawn along each
// axis, so a runaway scale cannot stall the frame.
void AppendTiledQuad(const Parallelogram& quad, const Material& material, SDL_Color color, Mesh& mesh);

inline constexpr int kMaxTiles = 64;

}  // namespace engine::sdl

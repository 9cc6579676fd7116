#pragma once
// A textured parallelogram whose texture coordinates follow a material:
// uv = (s, t) * mainTextureScale + mainTextureOffset over the picture's own
// (s, t) in 0..1 (t up), with the picture repeating. SDL's renderers clamp
// texture coordinates, so the quad is cut where uv crosses a whole number
// and each piece shows its own copy of the picture.
#include <SDL.h>

#include <cmath>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Material.h"

namespace engine::sdl {

struct Parallelogram {
  Vector2 origin;  // where (s, t) = (0, 0) lands, in SDL pixels (y down)
  Vector2 sAxis;   // from (0, 0) to (1, 0)
  Vector2 tAxis;   // from (0, 0) to (0, 1)

  // Upright on the screen: edges along the x and y axes (mirrored or not),
  // to a thousandth of a pixel.
  bool isAxisAligned() const {
    return std::fabs(sAxis.y) < 1e-3f && std::fabs(tAxis.x) < 1e-3f;
  }
  Vector2 At(float s, float t) const { return origin + sAxis * s + tAxis * t; }
};

// One piece: a part [s0, s1] x [t0, t1] of the quad and the part of the
// picture it shows, in SDL texture coordinates (0..1, y down).
struct TilePiece {
  float s0, s1, t0, t1;
  float u0, u1;  // at s0 and s1
  float y0, y1;  // at t0 and t1
};

// At most kMaxTiles copies along each axis, so a runaway scale cannot stall
// the frame.
inline constexpr int kMaxTiles = 64;
std::vector<TilePiece> TilePieces(const Material& material);

struct Mesh {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  void Clear() {
    vertices.clear();
    indices.clear();
  }
};

// Appends two triangles per piece to `mesh`.
void AppendTiledQuad(const Parallelogram& quad, const Material& material, SDL_Color color, Mesh& mesh);

}  // namespace engine::sdl

/*
 * Splits the quad's unit square wherever the material's texture coordinates reach a whole number,
 * and turns each rectangle of that grid into four vertices and two triangles. Cuts along s and t
 * are found separately, then combined by nested loops.
 */
#include "platform/sdl/TiledQuad.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

// Cuts of [0, 1] in s (or t) where uv = s * scale + offset is a whole
// number, with both ends.
std::vector<float> Cuts(float scale, float offset) {
  std::vector<float> cuts{0, 1};
  // A zero scale never crosses a whole number, and would divide by zero below.
  if (scale == 0) return cuts;
  const float a = offset, b = scale + offset;
  const float lo = std::min(a, b), hi = std::max(a, b);
  int made = 0;
  for (float k = std::floor(lo) + 1; k < hi && made < kMaxTiles; k += 1, ++made) {
    cuts.push_back((k - offset) / scale);
  }
  // A negative scale yields its cuts in falling order, and both ends were put in first.
  std::sort(cuts.begin(), cuts.end());
  return cuts;
}

}  // namespace

std::vector<TilePiece> TilePieces(const Material& material) {
  const Vector2 scale = material.mainTextureScale, offset = material.mainTextureOffset;
  const std::vector<float> sCuts = Cuts(scale.x, offset.x), tCuts = Cuts(scale.y, offset.y);
  std::vector<TilePiece> pieces;
  for (size_t i = 0; i + 1 < sCuts.size(); ++i) {
    const float s0 = sCuts[i], s1 = sCuts[i + 1];
    if (s1 - s0 <= 1e-6f) continue;
    // Taken at the midpoint, because the ends lie on whole numbers, where rounding could pick the
    // neighbouring copy. With scale 2 and offset 0.5 the cuts are 0, 0.25, 0.75 and 1; the second
    // piece has its midpoint at 1.5, so cell 1, and u runs from 0 to 1.
    const float uCell = std::floor((s0 + s1) / 2 * scale.x + offset.x);
    for (size_t j = 0; j + 1 < tCuts.size(); ++j) {
      const float t0 = tCuts[j], t1 = tCuts[j + 1];
      if (t1 - t0 <= 1e-6f) continue;
      const float vCell = std::floor((t0 + t1) / 2 * scale.y + offset.y);
      auto u = [&](float s) { return std::clamp(s * scale.x + offset.x - uCell, 0.0f, 1.0f); };
      // Pictures are stored top row first: texture y runs down.
      auto y = [&](float t) { return std::clamp(1 - (t * scale.y + offset.y - vCell), 0.0f, 1.0f); };
      pieces.push_back({s0, s1, t0, t1, u(s0), u(s1), y(t0), y(t1)});
    }
  }
  return pieces;
}

void AppendTiledQuad(const Parallelogram& quad, const Material& material, SDL_Color color, Mesh& mesh) {
  for (const TilePiece& p : TilePieces(material)) {
    // The mesh may already hold other quads, so the indices count from its present size.
    const int base = static_cast<int>(mesh.vertices.size());
    auto corner = [&](float s, float t, float u, float y) {
      const Vector2 at = quad.At(s, t);
      mesh.vertices.push_back({{at.x, at.y}, color, {u, y}});
    };
    corner(p.s0, p.t0, p.u0, p.y0);
    corner(p.s1, p.t0, p.u1, p.y0);
    corner(p.s1, p.t1, p.u1, p.y1);
    corner(p.s0, p.t1, p.u0, p.y1);
    for (int k : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(base + k);
  }
}

}  // namespace engine::sdl

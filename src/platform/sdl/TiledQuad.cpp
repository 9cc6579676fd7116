#include "platform/sdl/TiledQuad.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

// Cuts of [0, 1] in s (or t) where uv = s * scale + offset is a whole
// number, with both ends.
std::vector<float> Cuts(float scale, float offset) {
  std::vector<float> cuts{0, 1};
  if (scale == 0) return cuts;
  const float a = offset, b = scale + offset;
  const float lo = std::min(a, b), hi = std::max(a, b);
  int made = 0;
  for (float k = std::floor(lo) + 1; k < hi && made < kMaxTiles; k += 1, ++made) {
    cuts.push_back((k - offset) / scale);
  }
  std::sort(cuts.begin(), cuts.end());
  return cuts;
}

Vector2 At(const Parallelogram& q, float s, float t) { return q.origin + q.sAxis * s + q.tAxis * t; }

}  // namespace

void AppendTiledQuad(const Parallelogram& quad, const Material& material, SDL_Color color, Mesh& mesh) {
  const Vector2 scale = material.mainTextureScale, offset = material.mainTextureOffset;
  const std::vector<float> sCuts = Cuts(scale.x, offset.x), tCuts = Cuts(scale.y, offset.y);
  for (size_t i = 0; i + 1 < sCuts.size(); ++i) {
    const float s0 = sCuts[i], s1 = sCuts[i + 1];
    if (s1 - s0 <= 1e-6f) continue;
    const float uMid = (s0 + s1) / 2 * scale.x + offset.x, uCell = std::floor(uMid);
    for (size_t j = 0; j + 1 < tCuts.size(); ++j) {
      const float t0 = tCuts[j], t1 = tCuts[j + 1];
      if (t1 - t0 <= 1e-6f) continue;
      const float vMid = (t0 + t1) / 2 * scale.y + offset.y, vCell = std::floor(vMid);
      const int base = static_cast<int>(mesh.vertices.size());
      for (auto [s, t] : {std::pair{s0, t0}, {s1, t0}, {s1, t1}, {s0, t1}}) {
        const Vector2 p = At(quad, s, t);
        const float u = s * scale.x + offset.x - uCell;
        const float v = t * scale.y + offset.y - vCell;
        // Pictures are stored top row first: texture y runs down.
        mesh.vertices.push_back({{p.x, p.y}, color, {std::clamp(u, 0.0f, 1.0f), std::clamp(1 - v, 0.0f, 1.0f)}});
      }
      for (int k : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(base + k);
    }
  }
}

}  // namespace engine::sdl

/*
 * Rebuilds triangle meshes in two ways: cutting them to a rectangle one edge at a time, and
 * halving big ones until area times texel coordinate is under a limit. Each pass reads index
 * triples, writes to a new mesh and then replaces the old one, so corners shared by input
 * triangles are written again for each. Corners made by a cut blend position, colour and texture
 * coordinate from the two ends of the edge.
 */
#include "platform/sdl/ClipMesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::sdl {

namespace {

Uint8 Mix(Uint8 a, Uint8 b, float t) {
  // Blended as float because the difference can be negative: from 200 to 100 at t 0.25 gives 175.
  return static_cast<Uint8>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t));
}

SDL_Vertex Between(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
  auto mix = [t](float x, float y) { return x + (y - x) * t; };
  // New texture coordinates are held to 0..1, so the blend is exact only for corners already in
  // that range.
  return {{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)},
          {Mix(a.color.r, b.color.r, t), Mix(a.color.g, b.color.g, t), Mix(a.color.b, b.color.b, t),
           Mix(a.color.a, b.color.a, t)},
          {SDL_clamp(mix(a.tex_coord.x, b.tex_coord.x), 0.0f, 1.0f), SDL_clamp(mix(a.tex_coord.y, b.tex_coord.y), 0.0f, 1.0f)}};
}

// One edge of the rectangle: keeps the side where axis * sign <= limit * sign.
struct Edge {
  bool vertical;  // an x limit
  float limit;
  // 1 keeps values up to the limit, -1 those from it upwards: with limit 10 and sign -1, x 12
  // becomes -12, which is <= -10 and so inside.
  float sign;
  float Value(const SDL_Vertex& v) const { return (vertical ? v.position.x : v.position.y) * sign; }
  bool Inside(const SDL_Vertex& v) const { return Value(v) <= limit * sign; }
};

// Walks the outline and keeps inside corners, adding one where a side crosses the limit. A convex
// polygon stays convex and gains at most one corner per edge, so a triangle has at most seven
// after four edges.
std::vector<SDL_Vertex> ClipPolygon(std::vector<SDL_Vertex> polygon, const Edge& edge) {
  std::vector<SDL_Vertex> out;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const SDL_Vertex& a = polygon[i];
    const SDL_Vertex& b = polygon[(i + 1) % polygon.size()];
    const bool aIn = edge.Inside(a), bIn = edge.Inside(b);
    if (aIn) out.push_back(a);
    if (aIn != bIn) {
      // The ends lie on different sides, so the divisor is not zero. With limit 10, a at 4 and b
      // at 16, t is 6 / 12 = 0.5.
      const float t = (edge.limit * edge.sign - edge.Value(a)) / (edge.Value(b) - edge.Value(a));
      out.push_back(Between(a, b, t));
    }
  }
  return out;
}

bool InsideRect(const SDL_Vertex& v, const SDL_FRect& r) {
  return v.position.x >= r.x && v.position.x <= r.x + r.w && v.position.y >= r.y && v.position.y <= r.y + r.h;
}

// The cross product of two sides; the absolute value makes the winding order irrelevant.
float DoubleArea(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
  return std::fabs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                   (c.position.x - a.position.x) * (b.position.y - a.position.y));
}

// SDL multiplies a texel coordinate by eight times the area (its fixed
// point doubles positions); a quarter of the int range leaves room.
constexpr double kLimit = 2147483648.0 / 8 / 4;

void Split(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, float texels, Mesh& out, int depth) {
  // Each level halves the area while texels stays the triangle's maximum. An area of 500000 at
  // 1024 texels is 512 million; three halvings bring it to 64 million, under the limit of about 67
  // million, in eight pieces. The depth bounds the recursion whatever the size.
  if (depth == 0 || static_cast<double>(DoubleArea(a, b, c)) / 2 * texels < kLimit) {
    const int base = static_cast<int>(out.vertices.size());
    out.vertices.insert(out.vertices.end(), {a, b, c});
    for (int k : {0, 1, 2}) out.indices.push_back(base + k);
    return;
  }
  // Halve across the longest edge.
  auto length = [](const SDL_Vertex& p, const SDL_Vertex& q) {
    return std::hypot(p.position.x - q.position.x, p.position.y - q.position.y);
  };
  // Cutting the longest edge keeps the pieces from turning into ever thinner slivers.
  const float ab = length(a, b), bc = length(b, c), ca = length(c, a);
  if (ab >= bc && ab >= ca) {
    const SDL_Vertex m = Between(a, b, 0.5f);
    // Both halves keep the winding order of a, b, c, as in the other two cases.
    Split(a, m, c, texels, out, depth - 1);
    Split(m, b, c, texels, out, depth - 1);
  } else if (bc >= ca) {
    const SDL_Vertex m = Between(b, c, 0.5f);
    Split(a, b, m, texels, out, depth - 1);
    Split(a, m, c, texels, out, depth - 1);
  } else {
    const SDL_Vertex m = Between(c, a, 0.5f);
    Split(a, b, m, texels, out, depth - 1);
    Split(m, b, c, texels, out, depth - 1);
  }
}

}  // namespace

void SplitLargeTriangles(Mesh& mesh, int textureWidth, int textureHeight) {
  Mesh out;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const SDL_Vertex& a = mesh.vertices[static_cast<size_t>(mesh.indices[i])];
    const SDL_Vertex& b = mesh.vertices[static_cast<size_t>(mesh.indices[i + 1])];
    const SDL_Vertex& c = mesh.vertices[static_cast<size_t>(mesh.indices[i + 2])];
    // Starts at 1 so that area alone still counts when the texture coordinates or sizes are 0.
    float texels = 1;
    for (const SDL_Vertex* v : {&a, &b, &c}) {
      texels = std::max({texels, std::fabs(v->tex_coord.x) * static_cast<float>(textureWidth),
                         std::fabs(v->tex_coord.y) * static_cast<float>(textureHeight)});
    }
    Split(a, b, c, texels, out, 16);
  }
  mesh = std::move(out);
}

void ClipToRect(Mesh& mesh, SDL_FRect view) {
  const Edge edges[] = {{true, view.x, -1}, {true, view.x + view.w, 1}, {false, view.y, -1}, {false, view.y + view.h, 1}};
  Mesh out;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    std::vector<SDL_Vertex> triangle;
    for (size_t k = 0; k < 3; ++k) triangle.push_back(mesh.vertices[static_cast<size_t>(mesh.indices[i + k])]);
    // Corners all outside do not mean the triangle misses the view, as it may cover it whole; so
    // whatever is not fully inside goes through the clipping.
    const bool inside = InsideRect(triangle[0], view) && InsideRect(triangle[1], view) && InsideRect(triangle[2], view);
    if (!inside) {
      for (const Edge& edge : edges) {
        triangle = ClipPolygon(std::move(triangle), edge);
        if (triangle.empty()) break;
      }
    }
    if (triangle.size() < 3) continue;
    const int base = static_cast<int>(out.vertices.size());
    out.vertices.insert(out.vertices.end(), triangle.begin(), triangle.end());
    // A fan from corner 0, which fills the shape because it is convex: five corners give 0 1 2, 0
    // 2 3 and 0 3 4.
    for (int k = 1; k + 1 < static_cast<int>(triangle.size()); ++k) {
      for (int corner : {0, k, k + 1}) out.indices.push_back(base + corner);
    }
  }
  mesh = std::move(out);
}

}  // namespace engine::sdl

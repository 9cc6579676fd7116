/*
 * Checks how AppendTiledQuad cuts a quad into pieces so that a repeated, scrolled picture can be
 * drawn with plain texture coordinates. Each Case gives a material and the number of pieces
 * expected. The test then works backwards from the mesh, comparing every piece's centre with the
 * material's scale and offset and adding up the areas. A separate test bounds the output for an
 * extreme scale.
 */
#include "platform/sdl/TiledQuad.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace engine;
using engine::sdl::AppendTiledQuad;
using engine::sdl::Mesh;
using engine::sdl::Parallelogram;

// 100 x 200 pixels; t runs up the picture, so down the SDL screen.
constexpr Parallelogram kQuad{{10, 300}, {100, 0}, {0, -200}};

// Gives the fractional part in [0, 1), for negative input too: -0.25 becomes 0.75.
float Wrap(float v) { return v - std::floor(v); }

struct Case {
  const char* name;
  Material material;
  size_t pieces;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class TiledQuadTest : public ::testing::TestWithParam<Case> {};

// Each piece must sample, at its centre, the picture where the material
// says that point of the quad looks, and the pieces must cover the quad.
TEST_P(TiledQuadTest, PiecesSampleTheRepeatedPictureAndCoverTheQuad) {
  const Case& c = GetParam();
  Mesh mesh;
  AppendTiledQuad(kQuad, c.material, {255, 255, 255, 255}, mesh);
  // Each piece has four vertices of its own and two triangles, hence six indices.
  ASSERT_EQ(mesh.vertices.size(), c.pieces * 4);
  ASSERT_EQ(mesh.indices.size(), c.pieces * 6);
  float area = 0;
  // The average of the four corners is the piece's centre, which stays clear of the edges where
  // the wrapped coordinate jumps between 1 and 0.
  for (size_t p = 0; p < c.pieces; ++p) {
    const SDL_Vertex* v = &mesh.vertices[p * 4];
    float x = 0, y = 0, u = 0, w = 0;
    for (int k = 0; k < 4; ++k) {
      x += v[k].position.x / 4;
      y += v[k].position.y / 4;
      u += v[k].tex_coord.x / 4;
      w += v[k].tex_coord.y / 4;
    }
    // Dividing by a single component works because kQuad is axis-aligned. With tAxis.y at -200, y
    // = 300 gives t = 0 and y = 100 gives t = 1.
    const float s = (x - kQuad.origin.x) / kQuad.sAxis.x, t = (y - kQuad.origin.y) / kQuad.tAxis.y;
    const Vector2 scale = c.material.mainTextureScale, offset = c.material.mainTextureOffset;
    EXPECT_NEAR(u, Wrap(s * scale.x + offset.x), 1e-4f) << c.name << " piece " << p;
    EXPECT_NEAR(w, 1 - Wrap(t * scale.y + offset.y), 1e-4f) << c.name << " piece " << p << " (texture y runs down)";
    area += std::fabs((v[1].position.x - v[0].position.x) * (v[3].position.y - v[0].position.y));
  }
  EXPECT_NEAR(area, 100 * 200, 0.5f) << c.name;
}

// A cut falls wherever the scaled and shifted coordinate crosses a whole number inside the quad.
// Offset 0.3 with scale 2.5 runs from 0.3 to 2.8, crossing 1 and 2, so three pieces; scale -1 runs
// from 0 to -1 and crosses none.
INSTANTIATE_TEST_SUITE_P(
    Materials, TiledQuadTest,
    ::testing::Values(Case{"plain", {}, 1}, Case{"scrolled a quarter", {{0, 0.25f}, {1, 1}}, 2},
                      Case{"scrolled one and a quarter", {{0, 1.25f}, {1, 1}}, 2},
                      Case{"scrolled backwards", {{0, -0.25f}, {1, 1}}, 2},
                      Case{"whole turns only", {{3, -2}, {1, 1}}, 1},
                      Case{"two across, scrolled sideways", {{0.5f, 0}, {2, 1}}, 3},
                      Case{"two and a half up, scrolled", {{0, 0.3f}, {1, 2.5f}}, 3},
                      Case{"mirrored by a negative scale", {{0, 0}, {-1, 1}}, 1}),
    [](const ::testing::TestParamInfo<Case>& info) {
      std::string name = info.param.name;
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

TEST(TiledQuad, RunawayScaleIsCappedInsteadOfStallingTheFrame) {
  Mesh mesh;
  // Uncut, this scale would ask for a million tiles along each axis.
  AppendTiledQuad(kQuad, {{0, 0}, {1e6f, 1e6f}}, {255, 255, 255, 255}, mesh);
  EXPECT_LE(mesh.vertices.size(), static_cast<size_t>((sdl::kMaxTiles + 1) * (sdl::kMaxTiles + 1) * 4));
}

}  // namespace

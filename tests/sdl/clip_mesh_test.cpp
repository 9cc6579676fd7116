/*
 * Feeds triangle meshes to the clipping and splitting steps that stand between a quad and SDL's
 * triangle drawing, and checks what comes out. Most cases share one quad much larger than the
 * view: it is built, clipped to the view and, in some, split by texture size, in that order. Two
 * measures judge the result: the summed triangle area, and the texture coordinate computed anew
 * from each vertex position. The last case draws the same quad offscreen both as triangles and as
 * an upright copy, and compares the pixels.
 */
#include "platform/sdl/ClipMesh.h"

#include <SDL.h>

#include <cmath>

#include "ImageCompare.h"
#include "SdlEnvironment.h"
#include "platform/sdl/GameWindow.h"
#include "platform/sdl/UprightCopy.h"

namespace {

using namespace engine;
using engine::sdl::ClipToRect;
using engine::sdl::Mesh;
using engine::sdl::Parallelogram;

constexpr SDL_FRect kView{0, 0, 540, 960};

// A quad reaching far past every side of the view, and the texture
// coordinate its mapping gives any point.
constexpr Parallelogram kHuge{{-700, 1448}, {1940, 0}, {0, -2048}};
// Inverts the quad's mapping, dividing by one component of each axis, which holds only while both
// axes of kHuge are upright. The origin has v = 1 and the far end of tAxis v = 0: the point (0, 0)
// gives u = 700 / 1940 = 0.361 and v = 1 - 1448 / 2048 = 0.293.
SDL_FPoint UvAt(SDL_FPoint p) {
  return {(p.x - kHuge.origin.x) / kHuge.sAxis.x, 1 - (p.y - kHuge.origin.y) / kHuge.tAxis.y};
}

Mesh HugeQuad() {
  Mesh mesh;
  engine::sdl::AppendTiledQuad(kHuge, Material{}, {255, 255, 255, 255}, mesh);
  return mesh;
}

// Sums half the absolute cross product of each index triple, so winding does not matter.
// Overlapping triangles count twice, and an empty mesh gives 0.
float Area(const Mesh& mesh) {
  float area = 0;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const SDL_FPoint a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
                     c = mesh.vertices[mesh.indices[i + 2]].position;
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return area;
}

TEST(ClipMesh, TriangleInsideIsKeptAsItIs) {
  Mesh mesh;
  mesh.vertices = {{{10, 10}, {1, 2, 3, 4}, {0, 0}}, {{100, 10}, {1, 2, 3, 4}, {1, 0}}, {{10, 100}, {1, 2, 3, 4}, {0, 1}}};
  mesh.indices = {0, 1, 2};
  ClipToRect(mesh, kView);
  ASSERT_EQ(mesh.vertices.size(), 3u);
  EXPECT_EQ(mesh.vertices[1].position.x, 100);
  EXPECT_EQ(mesh.vertices[2].tex_coord.y, 1);
}

// The leftmost corner is at x 600, past the view's right edge at 540.
TEST(ClipMesh, TriangleOutsideIsDropped) {
  Mesh mesh;
  mesh.vertices = {{{600, 10}, {}, {}}, {{900, 10}, {}, {}}, {{600, 300}, {}, {}}};
  mesh.indices = {0, 1, 2};
  ClipToRect(mesh, kView);
  EXPECT_TRUE(mesh.indices.empty());
}

TEST(ClipMesh, HugeQuadIsCutToTheViewAndKeepsItsMapping) {
  Mesh mesh = HugeQuad();
  ClipToRect(mesh, kView);
  // 540 * 960 = 518400 square pixels: a gap would make the sum smaller, an overlap larger.
  EXPECT_NEAR(Area(mesh), kView.w * kView.h, 1);
  for (const SDL_Vertex& v : mesh.vertices) {
    EXPECT_GE(v.position.x, kView.x - 1e-3f);
    EXPECT_LE(v.position.x, kView.x + kView.w + 1e-3f);
    EXPECT_GE(v.position.y, kView.y - 1e-3f);
    EXPECT_LE(v.position.y, kView.y + kView.h + 1e-3f);
    const SDL_FPoint uv = UvAt(v.position);
    EXPECT_NEAR(v.tex_coord.x, uv.x, 1e-4f);
    EXPECT_NEAR(v.tex_coord.y, uv.y, 1e-4f);
  }
}

TEST(ClipMesh, LargeTrianglesOfABigTextureAreSplitIntoEqualCover) {
  Mesh mesh = HugeQuad();
  ClipToRect(mesh, kView);
  const float before = Area(mesh);
  const size_t trianglesBefore = mesh.indices.size() / 3;
  engine::sdl::SplitLargeTriangles(mesh, 2048, 2048);
  EXPECT_GT(mesh.indices.size() / 3, trianglesBefore);
  EXPECT_NEAR(Area(mesh), before, 1);
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    Mesh one;
    for (int k = 0; k < 3; ++k) one.vertices.push_back(mesh.vertices[mesh.indices[i + k]]);
    one.indices = {0, 1, 2};
    // The bound on area times texture side is 2^31 / 8 = 268435456, so a triangle must stay under
    // 131072 square pixels. The view's 518400 therefore needs at least four.
    EXPECT_LT(Area(one) * 2048, 2147483648.0 / 8) << "triangle " << i / 3;
  }
  for (const SDL_Vertex& v : mesh.vertices) {
    const SDL_FPoint uv = UvAt(v.position);
    EXPECT_NEAR(v.tex_coord.x, uv.x, 1e-4f);
    EXPECT_NEAR(v.tex_coord.y, uv.y, 1e-4f);
  }
}

// Even the whole view stays under the bound used above: 518400 * 64 is about 33 million.
TEST(ClipMesh, SmallTextureLeavesTrianglesWhole) {
  Mesh mesh = HugeQuad();
  ClipToRect(mesh, kView);
  const size_t before = mesh.indices.size();
  engine::sdl::SplitLargeTriangles(mesh, 64, 64);
  EXPECT_EQ(mesh.indices.size(), before);
}

// SDL's software triangles go wrong when large (the two halves of this
// quad sample the picture blocks apart, or read outside it); clipped and
// split, the quad looks as its rectangle copy does.
class ClipMeshDrawTest : public SdlTest {};

TEST_F(ClipMeshDrawTest, ClippedAndSplitHugeQuadDrawsLikeItsRectangleCopy) {
  sdl::GameWindow window;
  ASSERT_NO_FATAL_FAILURE(OpenSoftwareWindow(window));
  SDL_Renderer* renderer = window.renderer();

  // Big blocks of colour, so the two ways of sampling only differ at edges;
  // a texel per pixel, as the texture cache rasterises pictures.
  constexpr int kSide = 2048;
  SDL_Surface* blocks = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < kSide; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(blocks->pixels) + y * blocks->pitch);
    for (int x = 0; x < kSide; ++x) {
      // Green and blue rise with y and x, so sampling the wrong block shows even where the shade
      // agrees. Texel (300, 100) gets shade 230, green 12 and blue 37.
      const Uint8 shade = static_cast<Uint8>(((x / 256 + y / 256) % 2) ? 230 : 30);
      row[x] = SDL_MapRGBA(blocks->format, shade, static_cast<Uint8>(y / 8), static_cast<Uint8>(x / 8), 255);
    }
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, blocks);
  SDL_FreeSurface(blocks);

  auto draw = [&](bool asTriangles) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    if (asTriangles) {
      Mesh mesh = HugeQuad();
      // One pixel wider than the view on each side, which keeps the cut edges out of the compared
      // picture.
      ClipToRect(mesh, {-1, -1, 542, 962});
      sdl::SplitLargeTriangles(mesh, texture);
      SDL_RenderGeometry(renderer, texture, mesh.vertices.data(), static_cast<int>(mesh.vertices.size()),
                         mesh.indices.data(), static_cast<int>(mesh.indices.size()));
    } else {
      sdl::DrawUpright(renderer, texture, kHuge, sdl::TilePieces(Material{}), {255, 255, 255, 255});
    }
    // Compare reads three bytes per pixel, hence RGB24. The caller frees the surface.
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 24, SDL_PIXELFORMAT_RGB24);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch);
    return shot;
  };
  SDL_Surface* triangles = draw(true);
  SDL_Surface* copy = draw(false);

  const ImageDifference d = Compare(*triangles, *copy);
  // Allows fewer than 5184 pixels. Three vertical and four horizontal block edges cross the view,
  // so being one pixel off along all of them costs about 5030.
  EXPECT_LT(d.differingFraction, 0.01);
  EXPECT_LT(d.meanAbsolute, 3);
  SDL_FreeSurface(triangles);
  SDL_FreeSurface(copy);
  // Goes before the window leaves scope, as a texture belongs to its renderer.
  SDL_DestroyTexture(texture);
}

}  // namespace

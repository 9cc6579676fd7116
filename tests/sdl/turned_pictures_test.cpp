/*
 * Compares two ways of drawing the same small blended picture at an angle: straight through
 * SDL_RenderGeometry, and through a TurnedPictures cache that may answer from a texture it made
 * earlier. Frames are drawn on a software window over a patterned background, and where pixels
 * matter they are read back and compared channel by channel. The cache declines a mesh the first
 * time it sees it and draws it itself when the same mesh comes in the next frame. Frame()
 * therefore falls back to triangles on a refusal and closes with EndFrame(), the order a caller of
 * the cache has to keep.
 */
#include "platform/sdl/TurnedPictures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <vector>

#include "SdlEnvironment.h"
#include "platform/sdl/GameWindow.h"

namespace {

using namespace engine;

constexpr int kWidth = 64, kHeight = 48;

class TurnedPicturesTest : public SdlTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(OpenSoftwareWindow(window, kWidth, kHeight));
    renderer = window.renderer();
    // A picture with soft edges and a see-through corner, so blending shows.
    std::vector<uint32_t> argb(16 * 16);
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        // The corner where x + y < 6 is fully clear; elsewhere alpha climbs with the distance to
        // the nearest edge. At (0, 6) it is 40, at (3, 3) it is 40 + 16 * 3 * 4 = 232, and at (4,
        // 4) the sum 296 is capped to 255 so that it cannot spill out of its byte.
        const uint32_t alpha = x + y < 6 ? 0 : std::min(255, 40 + 16 * std::min({x, y, 15 - x, 15 - y}) * 4);
        argb[y * 16 + x] = alpha << 24 | (x * 16) << 16 | (y * 16) << 8 | 0x80;
      }
    }
    picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 16, 16);
    ASSERT_TRUE(picture);
    SDL_UpdateTexture(picture, nullptr, argb.data(), 16 * 4);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
  }
  void TearDown() override {
    // googletest runs TearDown even when SetUp stopped at a failed assertion, so the picture may
    // still be null. The window is a member and outlives this call, so the renderer still exists
    // when the texture goes.
    if (picture) SDL_DestroyTexture(picture);
  }

  // The picture 24 pixels square about (30.3, 22.6), turned by `degrees`, faded by `alpha`.
  static sdl::Mesh Turned(float degrees, Uint8 alpha = 255) {
    const float a = degrees * 3.14159265f / 180, c = std::cos(a), s = std::sin(a);
    sdl::Mesh mesh;
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const auto& k : corners) {
      // Half the side is 12, so k = (-1, -1) at 0 degrees lands on (18.3, 10.6) and takes texture
      // coordinate (0, 0). The centre lies between whole pixels, so the edges do too.
      const float x = 12 * k[0], y = 12 * k[1];
      mesh.vertices.push_back({{30.3f + x * c - y * s, 22.6f + x * s + y * c},
                               {255, 255, 255, alpha},
                               {(k[0] + 1) / 2, (k[1] + 1) / 2}});
    }
    // Two triangles that share the diagonal from corner 0 to corner 2.
    mesh.indices = {0, 1, 2, 0, 2, 3};
    return mesh;
  }
  void PaintBackground() {
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        // Red follows x and green follows y, up to 252 and 235, so neither cast wraps. A picture
        // drawn a pixel off, or blended wrongly, meets other colours behind it.
        SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(x * 4), static_cast<Uint8>(y * 5),
                               static_cast<Uint8>((x * y) % 256), 255);
        SDL_RenderDrawPoint(renderer, x, y);
      }
    }
  }
  std::vector<uint32_t> Pixels() {
    std::vector<uint32_t> pixels(kWidth * kHeight);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB888, pixels.data(), kWidth * 4);
    return pixels;
  }
  std::vector<uint32_t> DrawnDirectly(const sdl::Mesh& mesh) {
    PaintBackground();
    SDL_RenderGeometry(renderer, picture, mesh.vertices.data(), static_cast<int>(mesh.vertices.size()),
                       mesh.indices.data(), static_cast<int>(mesh.indices.size()));
    return Pixels();
  }
  // Draws a frame through the cache; true when the cache drew it.
  bool Frame(sdl::TurnedPictures& turned, const sdl::Mesh& mesh) {
    PaintBackground();
    // False means the cache drew nothing, and the triangles must be drawn here or the frame would
    // show bare background.
    const bool cached = turned.Draw(picture, mesh);
    if (!cached) {
      SDL_RenderGeometry(renderer, picture, mesh.vertices.data(), static_cast<int>(mesh.vertices.size()),
                         mesh.indices.data(), static_cast<int>(mesh.indices.size()));
    }
    turned.EndFrame();
    return cached;
  }
  // The largest difference of a colour channel between two frames.
  static int WorstDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    int worst = 0;
    for (size_t i = 0; i < a.size(); ++i) {
      // RGB888 keeps colour in the low three bytes; the top byte carries none and is left out.
      for (int shift : {0, 8, 16}) {
        // Both channels become int before the subtraction, since an unsigned 3 - 5 would wrap
        // instead of giving -2.
        worst = std::max(worst, std::abs(static_cast<int>((a[i] >> shift) & 255) - static_cast<int>((b[i] >> shift) & 255)));
      }
    }
    return worst;
  }
  // SDL blends a copy and a triangle with different rounding.
  static constexpr int kRounding = 2;

  sdl::GameWindow window;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* picture = nullptr;
};

TEST_F(TurnedPicturesTest, AStillPictureIsDrawnFromItsTextureWithTheSamePixels) {
  for (const auto& [degrees, alpha] : {std::pair{30.0f, Uint8{255}}, {-71.5f, Uint8{255}}, {12.0f, Uint8{140}}}) {
    sdl::TurnedPictures turned(renderer);
    const sdl::Mesh mesh = Turned(degrees, alpha);
    // Taken before the cached frames: each drawing repaints the same renderer, and this vector
    // keeps its own copy.
    const std::vector<uint32_t> expected = DrawnDirectly(mesh);
    EXPECT_FALSE(Frame(turned, mesh)) << "first seen: drawn as triangles";
    EXPECT_TRUE(Frame(turned, mesh)) << "still: drawn from a texture";
    EXPECT_LE(WorstDifference(Pixels(), expected), kRounding) << degrees << " degrees, alpha " << int{alpha};
    EXPECT_TRUE(Frame(turned, mesh));
    // Still 1 after two cached frames, so the second used the texture of the first.
    EXPECT_EQ(turned.made(), 1u);
  }
}

TEST_F(TurnedPicturesTest, TurningAgainDrawsTheNewAngleAndLetsTheOldTextureGo) {
  sdl::TurnedPictures turned(renderer);
  Frame(turned, Turned(30));
  ASSERT_TRUE(Frame(turned, Turned(30)));
  const sdl::Mesh next = Turned(31);
  EXPECT_FALSE(Frame(turned, next)) << "a new angle is drawn as triangles";
  EXPECT_EQ(turned.size(), 1u) << "the texture of the old angle is let go";
  // The new angle has an entry, as size() tells, but no texture until it is seen again.
  EXPECT_EQ(turned.made(), 0u);
  EXPECT_TRUE(Frame(turned, next));
  EXPECT_LE(WorstDifference(Pixels(), DrawnDirectly(next)), kRounding);
}

TEST_F(TurnedPicturesTest, MeshesOfManyTrianglesAreLeftToTheCaller) {
  sdl::TurnedPictures turned(renderer);
  sdl::Mesh many;
  for (int i = 0; i < 5; ++i) {
    const sdl::Mesh one = Turned(10.0f * static_cast<float>(i));
    // Indices count from the start of the joined list, so each quad's are shifted by the vertices
    // already there: 0 for the first, 4 for the second. The vertices must be appended after this
    // loop, or the shift would be one quad too large.
    for (int k : one.indices) many.indices.push_back(k + static_cast<int>(many.vertices.size()));
    many.vertices.insert(many.vertices.end(), one.vertices.begin(), one.vertices.end());
  }
  ASSERT_GT(many.vertices.size(), sdl::TurnedPictures::kMostVertices);
  // Shown twice, because a mesh is not cached at first sight anyway; only the second refusal tells
  // that its size is the reason.
  Frame(turned, many);
  EXPECT_FALSE(Frame(turned, many));
  EXPECT_EQ(turned.size(), 0u);
}

}  // namespace

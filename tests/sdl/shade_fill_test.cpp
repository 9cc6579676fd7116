/*
 * Holds ShadeFill against SDL's own blended rectangle fill on the software renderer. The same
 * background is painted twice, filled once by each under the same clip, and the two pictures are
 * read back and compared pixel by pixel. A second test covers the case in which ShadeFill declines
 * and returns false.
 */
#include "platform/sdl/ShadeFill.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "SdlEnvironment.h"
#include "platform/sdl/GameWindow.h"

namespace {

using namespace engine;

class ShadeFillTest : public SdlTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(OpenSoftwareWindow(window, 64, 48));
    renderer = window.renderer();
  }
  // A background of every grey and colour step, so rounding shows.
  void PaintBackground() {
    for (int y = 0; y < 48; ++y) {
      for (int x = 0; x < 64; ++x) {
        // Red reaches 63 * 4 = 252 and green 47 * 5 = 235, so neither wraps; blue is cut to a byte
        // by the remainder.
        SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(x * 4), static_cast<Uint8>(y * 5),
                               static_cast<Uint8>((x * y) % 256), 255);
        SDL_RenderDrawPoint(renderer, x, y);
      }
    }
  }
  std::vector<uint32_t> Pixels() {
    std::vector<uint32_t> pixels(64 * 48);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB888, pixels.data(), 64 * 4);
    return pixels;
  }

  // Owns the renderer that the pointer below refers to.
  sdl::GameWindow window;
  SDL_Renderer* renderer = nullptr;
};

TEST_F(ShadeFillTest, BlendsAsSdlsOwnFillWithinTheClip) {
  const SDL_Rect rect{5, 3, 50, 40};
  // Rectangle and clip overlap in x from 5 to 39 and y from 10 to 42, so the clip cuts the fill at
  // the top and on the right.
  const SDL_Rect clip{0, 10, 40, 38};
  for (const SDL_Color color : {SDL_Color{0, 0, 0, 140}, SDL_Color{20, 23, 36, 235}, SDL_Color{255, 200, 7, 1}}) {
    PaintBackground();
    SDL_RenderSetClipRect(renderer, &clip);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer, &rect);
    // Lifted again before the next background, which has to cover the whole window.
    SDL_RenderSetClipRect(renderer, nullptr);
    const std::vector<uint32_t> expected = Pixels();

    PaintBackground();
    SDL_RenderSetClipRect(renderer, &clip);
    ASSERT_TRUE(sdl::ShadeFill(renderer, rect, color));
    SDL_RenderSetClipRect(renderer, nullptr);
    const std::vector<uint32_t> shaded = Pixels();
    int differing = 0;
    // The top byte of RGB888 carries no colour, so it is masked out.
    for (size_t i = 0; i < expected.size(); ++i) differing += (expected[i] & 0xffffff) != (shaded[i] & 0xffffff);
    EXPECT_EQ(differing, 0) << "alpha " << int{color.a};
  }
}

TEST_F(ShadeFillTest, DrawingIntoATextureIsLeftToSdl) {
  SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 8, 8);
  ASSERT_TRUE(target);
  SDL_SetRenderTarget(renderer, target);
  // False tells the caller to do the fill through SDL.
  EXPECT_FALSE(sdl::ShadeFill(renderer, {0, 0, 8, 8}, {0, 0, 0, 100}));
  // Back to the window before the texture that was the target is destroyed.
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_DestroyTexture(target);
}

}  // namespace

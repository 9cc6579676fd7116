#include "platform/sdl/TextureCache.h"

#include <SDL_image.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <fstream>

#include "SdlEnvironment.h"
#include "platform/app/Application.h"
#include "platform/log/Debug.h"
#include "platform/loop/Engine.h"
#include "platform/render/Sprite.h"
#include "platform/resources/Resources.h"
#include "platform/sdl/GameWindow.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

class TextureCacheTest : public SdlTest {
 protected:
  void SetUp() override {
    Engine::Reset();
    UseAssets(fs::path(TARMACRUSH_TEST_DATA) / "sdl");
    ASSERT_NO_FATAL_FAILURE(OpenSoftwareWindow(window));
    cache.emplace(window.renderer());
  }
  void TearDown() override {
    // The textures belong to the window's renderer, so the cache goes while the window is still
    // open.
    cache.reset();
    // The preload tests change the screen size, which would otherwise carry over into other tests.
    Screen::SetSize(1080, 1920);
    Sprite::ClearCache();
    Resources::SetRoot(TARMACRUSH_ASSET_DIR);
    Engine::Reset();
  }

  static void UseAssets(const fs::path& root) {
    Resources::SetRoot(root);
    // Sprites are cached, so a name loaded from the old folder could otherwise be returned for the
    // new one.
    Sprite::ClearCache();
  }
  // A picture of 1100 x 1000 pixels, like a road tile, in assets of its own.
  static SpritePtr UseRoadSizedTile(const std::string& folder) {
    const fs::path dir = fs::path(::testing::TempDir()) / folder;
    fs::create_directories(dir / "sprites");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the sprite is loaded.
    std::ofstream(dir / "sprites/tile.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="1100" height="1000">)"
                                            << R"(<rect width="1100" height="1000" fill="#336699"/></svg>)";
    UseAssets(dir);
    return Sprite::Load("sprites/tile.svg");
  }
  static int WidthOf(SDL_Texture* texture) {
    // Stays 0 if there is no texture to query, so a missing one fails the width checks.
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    return w;
  }
  static int ErrorsMentioning(const std::string& what) {
    int n = 0;
    for (const LogLine& line : Debug::Lines()) n += line.level == LogLevel::Error && line.message.find(what) != std::string::npos;
    return n;
  }

  sdl::GameWindow window;
  // Optional because it needs the renderer of an open window, and so that a test can start over
  // with an empty cache.
  std::optional<sdl::TextureCache> cache;
};

TEST_F(TextureCacheTest, SvgIsRasterisedAtLeastAsLargeAsItIsDrawn) {
  const SpritePtr coin = Sprite::Load("sprites/coin.svg");  // 64 x 64
  ASSERT_TRUE(coin);
  for (float drawn : {16.0f, 40.0f, 64.0f, 70.0f, 200.0f}) {
    ASSERT_TRUE(cache->Get(*coin, drawn, drawn)) << drawn;
    cache->WaitForWorkers();
    SDL_Texture* texture = cache->Get(*coin, drawn, drawn);
    EXPECT_GE(WidthOf(texture), drawn) << "drawn " << drawn << " px wide";
    // The upper limit keeps memory in bounds: for 200 pixels drawn, the texture may be at most 285
    // wide.
    EXPECT_LE(WidthOf(texture), drawn * 1.42f + 1) << "drawn " << drawn << " px wide";
  }
}

TEST_F(TextureCacheTest, ANewSizeIsDrawnFromAnotherUntilAWorkerHasRasterisedIt) {
  const SpritePtr coin = Sprite::Load("sprites/coin.svg");
  SDL_Texture* a = cache->Get(*coin, 70, 70);
  EXPECT_EQ(cache->Get(*coin, 88, 60), a) << "the larger side decides: the same size";
  EXPECT_EQ(cache->Get(*coin, 100, 100), a) << "the frame does not wait for the larger size";
  cache->WaitForWorkers();
  SDL_Texture* larger = cache->Get(*coin, 100, 100);
  EXPECT_NE(larger, a);
  EXPECT_GE(WidthOf(larger), 100);
  EXPECT_EQ(cache->size(), 2u);
  // The larger texture is asked for in each of these frames and the first one is not, so the first
  // alone grows idle.
  for (uint64_t frame = 0; frame < sdl::TextureCache::kIdleFrames; ++frame) {
    cache->Get(*coin, 100, 100);
    cache->EndFrame();
  }
  EXPECT_EQ(cache->size(), 1u) << "the stand-in goes once the size drawn has replaced it";
}

TEST_F(TextureCacheTest, SizesAFrameAskedForAreFinishedBeforeTheFirstFrame) {
  const SpritePtr coin = Sprite::Load("sprites/coin.svg");
  const SpritePtr car = Sprite::Load("sprites/car.svg");
  SDL_Texture* small = cache->Get(*coin, 70, 70);
  SDL_Texture* carTexture = cache->Get(*car, 80, 160);
  // Getting the small texture back shows that the larger one is still outstanding, which is what
  // FinishDrawn has to deal with.
  ASSERT_EQ(cache->Get(*coin, 100, 100), small) << "the frame asks a worker";
  ASSERT_EQ(cache->Get(*car, 160, 320), carTexture);
  // The time given is a deadline and not a wait; ten seconds is ample for two small pictures.
  cache->FinishDrawn(std::chrono::steady_clock::now() + std::chrono::seconds(10));
  EXPECT_GE(WidthOf(cache->Get(*coin, 100, 100)), 100) << "ready without waiting for the workers";
  EXPECT_GE(WidthOf(cache->Get(*car, 160, 320)), 160);
}

TEST_F(TextureCacheTest, PreloadDecodesOnAWorkerAtTheScreensSize) {
  Screen::SetSize(480, 960);  // half the reference screen's height
  // The first call just hands the work over. Nothing is in the cache until a later call finds it
  // done.
  EXPECT_FALSE(cache->Preload("sprites/car.svg")) << "not ready before a worker has done it";
  EXPECT_EQ(cache->size(), 0u);
  cache->WaitForWorkers();
  EXPECT_TRUE(cache->Preload("sprites/car.svg"));
  ASSERT_EQ(cache->size(), 1u);
  const SpritePtr car = Sprite::Load("sprites/car.svg");  // 80 x 160
  // The screen is 960 high against 1920 for the reference, so the 80 x 160 car is preloaded at 40
  // x 80.
  EXPECT_EQ(WidthOf(cache->Get(*car, 40, 80)), 40);
  EXPECT_EQ(cache->size(), 1u) << "the preloaded texture is reused";
}

TEST_F(TextureCacheTest, PreloadStillInWorkIsFinishedRatherThanDecodedAgainAtTheDrawnSize) {
  Screen::SetSize(480, 960);
  const SpritePtr car = Sprite::Load("sprites/car.svg");  // 80 x 160, preloaded at 40 x 80
  EXPECT_FALSE(cache->Preload("sprites/car.svg"));
  // A width of 40 where 60 was asked for shows that the preload was finished and used, not a
  // second decoding begun.
  EXPECT_EQ(WidthOf(cache->Get(*car, 60, 120)), 40) << "the preloaded size stands in at once";
  EXPECT_EQ(cache->size(), 1u);
  cache->WaitForWorkers();
  EXPECT_GE(WidthOf(cache->Get(*car, 60, 120)), 60) << "the drawn size follows from a worker";
}

TEST_F(TextureCacheTest, PastTheBudgetOnlyPicturesLeftUndrawnAreLetGo) {
  const fs::path dir = fs::path(::testing::TempDir()) / "texture_cache_budget";
  fs::create_directories(dir / "sprites");
  fs::copy_file(fs::path(TARMACRUSH_TEST_DATA) / "sdl/sprites/coin.svg", dir / "sprites/coin.svg",
                fs::copy_options::overwrite_existing);
  // 2600 x 2600 pixels: 27 MB, past the budget on its own.
  std::ofstream(dir / "sprites/big.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="2600" height="2600">)"
                                         << R"(<rect width="2600" height="2600" fill="#336699"/></svg>)";
  UseAssets(dir);
  const SpritePtr big = Sprite::Load("sprites/big.svg");
  const SpritePtr coin = Sprite::Load("sprites/coin.svg");
  ASSERT_TRUE(big && coin);
  ASSERT_TRUE(cache->Get(*big, 2600, 2600));
  EXPECT_GT(cache->bytes(), sdl::TextureCache::kBudgetBytes);
  // Runs for twice the idle time, so that the big picture, drawn once before the loop, is certain
  // to pass the limit while the coin never does.
  for (uint64_t frame = 0; frame < sdl::TextureCache::kIdleFrames * 2; ++frame) {
    ASSERT_TRUE(cache->Get(*coin, 64, 64));
    // Read before EndFrame, which may let the picture go.
    const bool bigKept = cache->size() == 2;
    cache->EndFrame();
    // Being over the budget is not enough: until the idle time is up, the picture has to stay.
    if (frame + 1 < sdl::TextureCache::kIdleFrames) {
      ASSERT_TRUE(bigKept) << "let go after " << frame << " idle frames";
    }
  }
  EXPECT_EQ(cache->size(), 1u) << "the coin drawn every frame stays";
  EXPECT_LT(cache->bytes(), sdl::TextureCache::kBudgetBytes);
  EXPECT_TRUE(cache->Get(*big, 2600, 2600)) << "drawn again, it comes back";
}

TEST_F(TextureCacheTest, LargePictureIsRasterisedAtTheWholePixelsItIsDrawn) {
  const SpritePtr tile = UseRoadSizedTile("texture_cache_exact");
  ASSERT_TRUE(tile);
  struct Case {
    float drawnWidth, drawnHeight;
    int width, height;
  };
  // Sizes are rounded up, 634.4 to 635 and 576.7 to 577, and whole ones stay as they are. An
  // excess as small as that of 700.0004 does not cost another pixel.
  for (const Case c : {Case{634.4f, 576.7f, 635, 577}, Case{550, 500, 550, 500}, Case{700.0004f, 636.37f, 700, 637}}) {
    ASSERT_TRUE(cache->Get(*tile, c.drawnWidth, c.drawnHeight));
    cache->WaitForWorkers();
    SDL_Texture* texture = cache->Get(*tile, c.drawnWidth, c.drawnHeight);
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, c.width) << c.drawnWidth << " x " << c.drawnHeight;
    EXPECT_EQ(h, c.height) << c.drawnWidth << " x " << c.drawnHeight;
  }
}

TEST_F(TextureCacheTest, ShrinkingLargePictureIsDrawnFromALargerSizeWithinTheCropMargin) {
  const SpritePtr tile = UseRoadSizedTile("texture_cache_crop");
  ASSERT_TRUE(tile);
  struct Case {
    float width, height;
    bool rasterised;  // a worker is asked for the drawn size
  };
  // The crop margin of 600 pixels is 15: a size larger by at most half of
  // it stands in for good; past that a worker is asked, as for any size
  // the kept one would have to be scaled to.
  for (const Case c : {Case{655, 595.5f, false}, Case{650.2f, 591, true}, Case{630, 573, true},
                       Case{670, 609, true}}) {
    // A fresh cache for each case, so that a size rasterised for an earlier one cannot serve the
    // next.
    cache.emplace(window.renderer());
    ASSERT_TRUE(cache->Get(*tile, 660, 600));
    cache->WaitForWorkers();
    SDL_Texture* kept = cache->Get(*tile, 660, 600);
    EXPECT_TRUE(sdl::TextureCache::Croppable(kept));
    EXPECT_EQ(cache->Get(*tile, c.width, c.height), kept) << "stands in until a worker is done";
    cache->WaitForWorkers();
    // Half the margin is 7.5 pixels. 655 x 595.5 falls short of 660 x 600 by 5 and 4.5, so the
    // kept texture stays; 650.2 x 591 falls short by 9.8 and 9, so a worker makes a new one. 670 x
    // 609 is larger than what is kept and cannot be cropped from it.
    EXPECT_EQ(cache->Get(*tile, c.width, c.height) != kept, c.rasterised) << c.width << " x " << c.height;
  }
}

TEST_F(TextureCacheTest, OnlyOpaquePicturesAtFullAlphaAreCopiedWithoutBlending) {
  const SpritePtr blue = Sprite::Load("sprites/blue.svg");  // a square filled to its edges
  const SpritePtr coin = Sprite::Load("sprites/coin.svg");  // round, clear corners
  ASSERT_TRUE(blue && coin);
  SDL_Texture* opaque = cache->Get(*blue, 100, 100);
  SDL_Texture* round = cache->Get(*coin, 64, 64);
  EXPECT_EQ(sdl::TextureCache::BlendFor(opaque, 255), SDL_BLENDMODE_NONE);
  EXPECT_EQ(sdl::TextureCache::BlendFor(opaque, 254), SDL_BLENDMODE_BLEND) << "a fading picture blends";
  EXPECT_EQ(sdl::TextureCache::BlendFor(round, 255), SDL_BLENDMODE_BLEND);
  // Starts at the value that is not expected, so a failed query does not pass.
  SDL_BlendMode own = SDL_BLENDMODE_NONE;
  SDL_GetTextureBlendMode(opaque, &own);
  EXPECT_EQ(own, SDL_BLENDMODE_BLEND) << "drawers that do not ask keep blending";
}

TEST_F(TextureCacheTest, PngIsDecodedOnceWhateverItsDrawnSize) {
  const fs::path dir = fs::path(::testing::TempDir()) / "texture_cache_png";
  fs::create_directories(dir);
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_EQ(IMG_SavePNG(picture, (dir / "mark.png").c_str()), 0);
  SDL_FreeSurface(picture);
  UseAssets(dir);
  const SpritePtr mark = Sprite::Load("mark.png");
  ASSERT_TRUE(mark);
  SDL_Texture* small = cache->Get(*mark, 5, 5);
  // A PNG has fixed pixels, so a larger drawn size brings no new decoding.
  EXPECT_EQ(cache->Get(*mark, 400, 200), small);
  EXPECT_EQ(WidthOf(small), 20);
}

TEST_F(TextureCacheTest, UndecodablePictureIsReportedOnceAndDrawsNothing) {
  const fs::path dir = fs::path(::testing::TempDir()) / "texture_cache_broken";
  fs::create_directories(dir);
  // A PNG header that gives a size, then garbage where the pixels should be.
  static const char kBytes[] = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x10\0\0\0\x10garbage";
  // The length is passed because the bytes contain zeros, and one is taken off for the zero that
  // ends the literal.
  std::ofstream(dir / "broken.png", std::ios::binary).write(kBytes, sizeof kBytes - 1);
  UseAssets(dir);
  const SpritePtr broken = Sprite::Load("broken.png");
  ASSERT_TRUE(broken) << "the size is readable, so the sprite exists";
  EXPECT_EQ(cache->Get(*broken, 16, 16), nullptr);
  EXPECT_EQ(cache->Get(*broken, 32, 32), nullptr);
  // Two sizes were asked for and one error was logged: the failure is remembered for the picture
  // and not for each size.
  EXPECT_EQ(ErrorsMentioning("broken.png"), 1);
}

}  // namespace

#pragma once
// SDL under test: real frames drawn offscreen and sound mixed by the dummy
// driver, so the tests run the same with or without a display and sound card.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/loop/Engine.h"
#include "platform/render/Sprite.h"
#include "platform/resources/Resources.h"
#include "platform/sdl/FrameRenderer.h"
#include "platform/sdl/GameWindow.h"

class SdlTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Rasterised pictures are cached for this test program only.
    setenv("XDG_CACHE_HOME", CacheHome().c_str(), 1);
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    std::filesystem::remove_all(CacheHome(), ec);
  }
  // Opens `window` hidden, `width` by `height` (the game's own size unless
  // given), on SDL's software renderer.
  static void OpenSoftwareWindow(engine::sdl::GameWindow& window, int width = engine::sdl::WindowOptions{}.width,
                                 int height = engine::sdl::WindowOptions{}.height) {
    engine::sdl::WindowOptions options;
    options.width = width;
    options.height = height;
    options.hidden = true;
    options.software = true;
    std::string error;
    ASSERT_TRUE(window.Open(options, error)) << error;
  }
  static const std::string& CacheHome() {
    static const std::string folder =
        (std::filesystem::temp_directory_path() / ("tarmacrush-test-cache-" + std::to_string(getpid()))).string();
    return folder;
  }
};

// A hidden software window and its frame renderer over the test data's
// pictures (tests/data/sdl), with the engine fresh before and after.
class SdlWindowTest : public SdlTest {
 protected:
  void OpenWindow(int width, int height) {
    engine::Resources::SetRoot(std::filesystem::path(TARMACRUSH_TEST_DATA) / "sdl");
    engine::Sprite::ClearCache();
    engine::Engine::Reset();
    ASSERT_NO_FATAL_FAILURE(OpenSoftwareWindow(window, width, height));
    renderer = std::make_unique<engine::sdl::FrameRenderer>(window.renderer());
  }
  void TearDown() override {
    engine::Engine::Reset();
    renderer.reset();
    engine::Sprite::ClearCache();
    engine::Resources::SetRoot(TARMACRUSH_ASSET_DIR);
  }

  engine::sdl::GameWindow window;
  std::unique_ptr<engine::sdl::FrameRenderer> renderer;
};

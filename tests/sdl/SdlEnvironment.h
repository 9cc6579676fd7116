#pragma once
// SDL under test: real frames drawn offscreen and sound mixed by the dummy
// driver, so the tests run the same with or without a display and sound card.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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
  static const std::string& CacheHome() {
    static const std::string folder =
        (std::filesystem::temp_directory_path() / ("tarmacrush-test-cache-" + std::to_string(getpid()))).string();
    return folder;
  }
};

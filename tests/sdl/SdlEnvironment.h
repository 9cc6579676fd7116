#pragma once
// SDL under test: real frames drawn offscreen and sound mixed by the dummy
// driver, so the tests run the same with or without a display and sound card.
#include <gtest/gtest.h>

#include <cstdlib>

class SdlTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
};

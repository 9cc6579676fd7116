#pragma once
// A screen of the game as the window draws it (software renderer,
// offscreen), held against its reference picture in tests/data/golden.
// Set TARMACRUSH_UPDATE_GOLDEN=1 to write the references anew (then look at
// them).
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/app/Application.h"
#include "platform/sdl/FrameRenderer.h"
#include "platform/sdl/GameWindow.h"
#include "sdl/ImageCompare.h"
#include "sdl/SdlEnvironment.h"

namespace languages_test {

// The languages a screen is held in, with the stored choice that selects each.
struct Language {
  const char* suffix;
  const char* pref;
};
inline constexpr Language kLanguages[] = {{"en", "Current_Language=string:English"},
                                          {"ar", "Current_Language=string:Arabic"}};

class GoldenScreenTest : public SdlTest {
 protected:
  static constexpr int kWidth = 360, kHeight = 640;

  // Opens the hidden window; call after the game has booted.
  void OpenWindow() {
    window_ = std::make_unique<engine::sdl::GameWindow>();
    ASSERT_NO_FATAL_FAILURE(OpenSoftwareWindow(*window_, kWidth, kHeight));
    engine::Screen::SetSize(kWidth, kHeight);
    renderer_ = std::make_unique<engine::sdl::FrameRenderer>(window_->renderer());
  }
  void CloseWindow() {
    renderer_.reset();
    window_.reset();
  }

  // Draws the frame and holds it against tests/data/golden/NAME.png.
  void ExpectMatchesReference(const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path reference = fs::path(TARMACRUSH_TEST_DATA) / "golden" / (name + ".png");
    renderer_->Draw();
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 24, SDL_PIXELFORMAT_RGB24);
    SDL_RenderReadPixels(window_->renderer(), nullptr, SDL_PIXELFORMAT_RGB24, frame->pixels, frame->pitch);
    if (const char* update = std::getenv("TARMACRUSH_UPDATE_GOLDEN"); update && *update == '1') {
      ASSERT_EQ(IMG_SavePNG(frame, reference.c_str()), 0) << IMG_GetError();
    }
    SDL_Surface* expected = LoadRgb(reference);
    if (!expected) {
      ADD_FAILURE() << "no reference at " << reference << " (TARMACRUSH_UPDATE_GOLDEN=1 writes it)";
    } else {
      const ImageDifference d = Compare(*frame, *expected);
      if (d.meanAbsolute > 1.0 || d.differingFraction > 0.002) {
        const fs::path actual = fs::temp_directory_path() / (name + ".actual.png");
        IMG_SavePNG(frame, actual.c_str());
        ADD_FAILURE() << name << ": mean difference " << d.meanAbsolute << ", differing pixels "
                      << d.differingFraction << "; this frame is at " << actual;
      }
      SDL_FreeSurface(expected);
    }
    SDL_FreeSurface(frame);
  }

 private:
  static SDL_Surface* LoadRgb(const std::filesystem::path& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return nullptr;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    return rgb;
  }
  std::unique_ptr<engine::sdl::GameWindow> window_;
  std::unique_ptr<engine::sdl::FrameRenderer> renderer_;
};

}  // namespace languages_test

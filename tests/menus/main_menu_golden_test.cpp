// The main menu as the window draws it (software renderer, offscreen), held
// against a reference picture. Set TARMACRUSH_UPDATE_GOLDEN=1 to write the
// reference anew (then look at it).
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "MenuGame.h"
#include "platform/sdl/FrameRenderer.h"
#include "platform/sdl/GameWindow.h"
#include "sdl/ImageCompare.h"
#include "sdl/SdlEnvironment.h"

namespace menus_test {
namespace {

namespace fs = std::filesystem;

// Opens a hidden window with the software renderer, plays the menu until it is at rest, draws one
// frame and compares its pixels with the stored PNG. The preferences are fixed so that the name,
// coins and score drawn are the same in each run. When an update is asked for, the frame is
// written first and then compared with the file just written.
const fs::path kReference = fs::path(TARMACRUSH_TEST_DATA) / "golden" / "main_menu.png";
constexpr int kWidth = 360, kHeight = 640;

class MainMenuGoldenTest : public SdlTest {};

// Converts to RGB24 because the frame is read back in that format and the two are compared pixel
// by pixel. Returns null if the picture can't be loaded. The caller frees the result.
SDL_Surface* LoadRgb(const fs::path& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return nullptr;
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(loaded);
  return rgb;
}

TEST_F(MainMenuGoldenTest, TheMainScreenMatchesTheReference) {
  TempDir dir;
  MenuGame game(dir, {.scene = "MainMenu",
                      .prefs = {"BounsView=int:2", "NewGUSTName=string:GUEST-424242", "MoneySocre1=int:1250",
                                "HighScoreValue=int:640"}});
  sdl::WindowOptions options;
  options.width = kWidth;
  options.height = kHeight;
  options.hidden = true;
  options.software = true;
  sdl::GameWindow window;
  std::string error;
  ASSERT_TRUE(window.Open(options, error)) << error;
  // The game lays itself out by Screen, so its size has to match the window before frames are
  // played.
  Screen::SetSize(kWidth, kHeight);
  auto renderer = std::make_unique<sdl::FrameRenderer>(window.renderer());
  // The overlay tapped away, and every slide at rest.
  game.Play(R"([{"at":0.1,"click":"SplashComponents"}])", 1.0);
  renderer->Draw();
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 24, SDL_PIXELFORMAT_RGB24);
  // The surface's own pitch is passed on because SDL may pad its rows beyond three bytes per
  // pixel.
  SDL_RenderReadPixels(window.renderer(), nullptr, SDL_PIXELFORMAT_RGB24, frame->pixels, frame->pitch);

  // Only a value that begins with 1 writes the reference. An empty value or 0 leaves it alone.
  if (const char* update = std::getenv("TARMACRUSH_UPDATE_GOLDEN"); update && *update == '1') {
    ASSERT_EQ(IMG_SavePNG(frame, kReference.c_str()), 0) << IMG_GetError();
  }
  SDL_Surface* reference = LoadRgb(kReference);
  ASSERT_NE(reference, nullptr) << "no reference at " << kReference << " (TARMACRUSH_UPDATE_GOLDEN=1 writes it)";
  const ImageDifference d = Compare(*frame, *reference);
  // Either limit alone fails the test. Of 360 * 640 = 230400 pixels, 0.002 allows 460 to differ.
  if (d.meanAbsolute > 1.0 || d.differingFraction > 0.002) {
    // The failing frame goes to the temporary directory, so the reference stays as it was and the
    // two can be looked at side by side.
    const fs::path actual = fs::temp_directory_path() / "main_menu.actual.png";
    IMG_SavePNG(frame, actual.c_str());
    ADD_FAILURE() << "mean difference " << d.meanAbsolute << ", differing pixels " << d.differingFraction
                  << "; this frame is at " << actual;
  }
  SDL_FreeSurface(reference);
  SDL_FreeSurface(frame);
  // The frame renderer draws through the window's SDL renderer, so it has to go before the window
  // does.
  renderer.reset();
}

}  // namespace
}  // namespace menus_test

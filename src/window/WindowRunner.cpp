#include "window/WindowRunner.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "window/FrameTimeLog.h"
#include "app/GameBoot.h"
#include "app/ScenarioScript.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioBackend.h"
#include "platform/input/Input.h"
#include "platform/log/Debug.h"
#include "platform/loop/Engine.h"
#include "platform/sdl/EventPump.h"
#include "platform/sdl/FrameClock.h"
#include "platform/sdl/FrameRenderer.h"
#include "platform/sdl/GameWindow.h"
#include "platform/sdl/MixerAudio.h"
#include "platform/sdl/VideoDriver.h"
#include "platform/time/Time.h"

namespace window {

using namespace engine;
using app::Options;
using app::ScenarioScript;

namespace {

constexpr double kLongestFrame = 0.1;  // seconds; a stall does not become a jump
constexpr double kPacedFrame = 1.0 / 60;  // seconds
// How long the launch may wait for the pictures of the first frame before
// it shows stand-ins instead (a first launch rasterises every picture).
constexpr std::chrono::milliseconds kFirstPicturesWait{50};

// screenshot-1.png, screenshot-2.png, ...: the first name not yet taken.
std::string NextScreenshotName() {
  std::error_code ec;
  for (int n = 1;; ++n) {
    std::string name = "screenshot-" + std::to_string(n) + ".png";
    if (!std::filesystem::exists(name, ec)) return name;
  }
}

void SaveNumbered(const sdl::GameWindow& window) {
  const std::string file = NextScreenshotName();
  std::string error;
  if (window.SaveScreenshot(file, error)) {
    Debug::Log("Screenshot saved to " + file);
  } else {
    Debug::LogError(error);
  }
}

// Everything the window run opens, closed in the reverse order: the scene
// (and its sounds) before the audio device, textures before the window.
struct WindowSession {
  sdl::SdlShutdown sdlShutdown;  // members end in reverse order: this one last
  sdl::GameWindow window;
  std::unique_ptr<sdl::FrameRenderer> renderer;
  bool booted = false;

  ~WindowSession() {
    Engine::ClearHooks();
    if (booted) app::Shutdown();
    Audio::SetBackend(nullptr);
  }
};

int Fail(const std::string& message) {
  std::fprintf(stderr, "tarmacrush: %s\n", message.c_str());
  return 2;
}

}  // namespace

int RunWindow(const Options& o) {
#ifdef __GLIBC__
  // Pictures are big, short-lived buffers (a rasterised road piece is a few
  // megabytes): kept in mappings of their own, their memory goes back to
  // the system when they are freed instead of staying in the heap.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
  std::optional<ScenarioScript> script;
  std::string error;
  if (!o.script.empty()) {
    script = ScenarioScript::Load(o.script, error);
    if (!script) return Fail(error);
  }

  FrameTimeLog frameTimes;
  if (!frameTimes.Open(o.frameTimes, error)) return Fail(error);

  Debug::SetEcho(true);  // what goes wrong opening the devices is shown at once
  WindowSession session;
  sdl::WindowOptions windowOptions;
  windowOptions.hidden = sdl::ChooseVideoDriver();
  windowOptions.software = windowOptions.hidden;
  if (!session.window.Open(windowOptions, error)) return Fail(error);
  // Frames drawn offscreen are for pictures and tests: no sound card wanted.
  if (windowOptions.hidden) setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (auto audio = sdl::OpenMixerAudio(error)) {
    Audio::SetBackend(std::move(audio));
  } else {
    std::fprintf(stderr, "tarmacrush: playing without sound: %s\n", error.c_str());
  }
  session.renderer = std::make_unique<sdl::FrameRenderer>(session.window.renderer());
  session.renderer->Install();
  sdl::EventPump events(session.window.window());

  // The scene is built for the real window, so it must know its size first.
  session.window.SyncScreenSize();
  session.booted = true;
  if (!app::Boot(o, error)) return Fail(error);
  Debug::Log("Window " + std::to_string(Screen::width()) + "x" + std::to_string(Screen::height()) + ", renderer " +
             session.window.rendererName() + (session.window.hasVsync() ? " with vsync" : " without vsync"));
  if (script) Engine::AddHook(Engine::Phase::Input, "scenario script", [&] { script->RunFrame(); });
  session.renderer->Prepare(std::chrono::steady_clock::now() + kFirstPicturesWait);

  // Without a display's vsync (offscreen, whatever the renderer claims, or a
  // renderer without it) the loop keeps itself to 60 frames a second.
  const bool paced = windowOptions.hidden || !session.window.hasVsync();
  sdl::FrameClock clock;
  while (true) {
    const auto frameStart = std::chrono::steady_clock::now();
    events.Poll();
    if (events.quitRequested()) break;
    session.window.SyncScreenSize();

    Engine::Frame(static_cast<float>(std::min(clock.Lap(), kLongestFrame)));
    Audio::backend().Pump();

    if (o.screenshotAt && Time::unscaledTime() >= *o.screenshotAt) {
      return session.window.SaveScreenshot(o.screenshotFile, error) ? 0 : Fail(error);
    }
    // The key, pressed or scripted, saves the frame it ends.
    if (Input::GetKeyDown(KeyCode::F12)) SaveNumbered(session.window);
    session.window.Flush();
    const auto drawn = std::chrono::steady_clock::now();
    session.window.Present();
    frameTimes.Record(drawn - frameStart, std::chrono::steady_clock::now());
    if (o.seconds > 0 && Time::unscaledTime() >= o.seconds) break;
    if (Application::quitRequested() || (script && script->stopRequested())) break;
    if (paced) clock.SleepUntilSinceLap(kPacedFrame);
  }
  if (o.screenshotAt) return Fail("the run ended before the screenshot time");
  return 0;
}

}  // namespace window

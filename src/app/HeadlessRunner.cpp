/*
 * Steps the game at a fixed pace with no display and turns its end state into a report and an exit
 * code. The script is parsed before anything boots, so a bad one costs nothing. Frames then run
 * until the planned count, a quit request or a script stop. The exit code is 0 for a written
 * report, 1 for a failed write and 2 for a run that could not start.
 */
#include "app/HeadlessRunner.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <thread>

#include "app/GameBoot.h"
#include "app/RunReport.h"
#include "app/ScenarioScript.h"
#include "platform/app/Application.h"
#include "platform/loop/Engine.h"

namespace app {

using namespace engine;

namespace {
// A report that did not reach its file (a full disk, a closed pipe) is an
// error: whoever reads it would otherwise find it cut short or missing.
int WriteReport(const std::string& report, const std::string& path) {
  FILE* out = path.empty() ? stdout : std::fopen(path.c_str(), "wb");
  bool written = out && std::fwrite(report.data(), 1, report.size(), out) == report.size() && std::fflush(out) == 0;
  int failure = errno;
  // Closing can flush and fail too, but an earlier failure keeps its own errno.
  if (out && out != stdout && std::fclose(out) != 0 && written) {
    written = false;
    failure = errno;
  }
  if (written) return 0;
  const std::string where = path.empty() ? "to standard output" : path;
  std::fprintf(stderr, "tarmacrush: cannot write the report %s (%s)\n", where.c_str(), std::strerror(failure));
  return 1;
}
}  // namespace

int RunHeadless(const Options& o) {
  std::optional<ScenarioScript> script;
  if (!o.script.empty()) {
    std::string error;
    script = ScenarioScript::Load(o.script, error);
    if (!script) {
      std::fprintf(stderr, "tarmacrush: %s\n", error.c_str());
      return 2;
    }
  }

  Screen::SetSize(1080, 1920);
  std::string error;
  if (!Boot(o, error)) {
    std::fprintf(stderr, "tarmacrush: %s\n", error.c_str());
    // Boot can fail after opening the stores, for example on an unknown scene.
    Shutdown();
    return 2;
  }
  if (script) Engine::AddHook(Engine::Phase::Input, "scenario script", [&] { script->RunFrame(); });

  constexpr float kFrame = 1.0f / 60.0f;
  const long frames = std::lround(o.seconds * 60.0);
  const auto start = std::chrono::steady_clock::now();
  for (long f = 0; f < frames; ++f) {
    // Deadlines count from the start, so delays do not add up: frame 90 is due at 1.5 s.
    if (o.realtime) std::this_thread::sleep_until(start + std::chrono::microseconds(f * 1000000 / 60));
    Engine::Frame(kFrame);
    if (Application::quitRequested() || (script && script->stopRequested())) break;
  }

  // Built before Shutdown, which closes the preferences the report reads.
  const std::string report = BuildRunReport();
  Engine::ClearHooks();
  Shutdown();
  return WriteReport(report, o.report);
}

}  // namespace app

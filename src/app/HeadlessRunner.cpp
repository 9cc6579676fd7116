#include "app/HeadlessRunner.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <thread>

#include "app/GameBoot.h"
#include "app/RunReport.h"
#include "app/ScenarioScript.h"
#include "platform/app/Application.h"
#include "platform/loop/Engine.h"

namespace app {

using namespace engine;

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
    Shutdown();
    return 2;
  }
  if (script) Engine::AddHook(Engine::Phase::Input, [&] { script->RunFrame(); });

  constexpr float kFrame = 1.0f / 60.0f;
  const long frames = std::lround(o.seconds * 60.0);
  const auto start = std::chrono::steady_clock::now();
  for (long f = 0; f < frames; ++f) {
    if (o.realtime) std::this_thread::sleep_until(start + std::chrono::microseconds(f * 1000000 / 60));
    Engine::Frame(kFrame);
    if (Application::quitRequested() || (script && script->stopRequested())) break;
  }

  const std::string report = BuildRunReport();
  Engine::ClearHooks();
  Shutdown();
  if (o.report.empty()) {
    std::fwrite(report.data(), 1, report.size(), stdout);
    return 0;
  }
  std::ofstream out(o.report, std::ios::binary | std::ios::trunc);
  out << report;
  if (!out.flush()) {
    std::fprintf(stderr, "tarmacrush: cannot write report %s\n", o.report.c_str());
    return 1;
  }
  return 0;
}

}  // namespace app

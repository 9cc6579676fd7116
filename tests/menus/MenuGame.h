#pragma once
// The game booted as the headless runner boots it (same scenes, same
// scenario scripts), in this process, so that a test can look at the menu's
// panels between two scripts. A game can be booted again on the same
// profile: that is the next launch of the same installation.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameBoot.h"
#include "app/ScenarioScript.h"
#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/loop/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"
#include "support/RunGame.h"

namespace menus_test {

using namespace engine;

class MenuGame {
 public:
  struct Setup {
    std::string scene;                    // empty: the game's start scene
    std::vector<std::string> prefs = {};  // KEY=TYPE:VALUE, as --pref takes them
    bool internet = true;
    std::vector<std::pair<std::string, std::string>> settings = {};  // as --set takes them
    // Frames paced to the wall clock, as with --realtime, for a game that
    // talks to a server between its frames.
    bool realtime = false;
    uint64_t seed = 3;
  };

  MenuGame(const TempDir& profile, const Setup& setup) {
    app::Options options;
    options.headless = true;
    options.scene = setup.scene;
    options.seed = setup.seed;
    options.realtime = setup.realtime;
    options.profile = profile.file("profile");
    options.settings.push_back({"internetReachable", setup.internet ? "true" : "false"});
    for (const auto& setting : setup.settings) options.settings.push_back(setting);
    for (const std::string& text : setup.prefs) {
      std::string error;
      auto preset = app::ParsePrefPreset(text, error);
      EXPECT_TRUE(preset) << error;
      if (preset) options.prefs.push_back(*preset);
    }
    realtime_ = setup.realtime;
    Screen::SetSize(1080, 1920);
    std::string error;
    EXPECT_TRUE(app::Boot(options, error)) << error;
    Engine::AddHook(Engine::Phase::Input, "scenario script", [this] {
      if (script_) script_->RunFrame();
    });
  }
  ~MenuGame() {
    Engine::ClearHooks();
    app::Shutdown();
  }
  MenuGame(const MenuGame&) = delete;
  MenuGame& operator=(const MenuGame&) = delete;

  // Plays a scenario script (its times count from now) for `seconds`.
  void Play(const std::string& script, double seconds) {
    std::string error;
    script_ = app::ScenarioScript::Parse(Shifted(script), error);
    ASSERT_TRUE(script_) << error;
    Run(seconds, [] { return false; });
  }
  bool PlayUntil(const std::function<bool()>& done, double seconds) { return Run(seconds, done); }

  // Runs after every frame (a test's other phone is serviced there).
  std::function<void()> betweenFrames;

  static std::string Scene() { return SceneManager::activeSceneName(); }

 private:
  // Steps with "at" are timed from the start of this script.
  static std::string Shifted(const std::string& script) {
    auto steps = nlohmann::json::parse(script);
    for (auto& step : steps) {
      if (step.contains("at")) step["at"] = step["at"].get<double>() + Time::unscaledTime();
    }
    return steps.dump();
  }
  bool Run(double seconds, const std::function<bool()>& done) {
    const long frames = std::lround(seconds * 60.0);
    auto next = std::chrono::steady_clock::now();
    for (long f = 0; f < frames; ++f) {
      if (done()) return true;
      Engine::Frame(1.0f / 60.0f);
      if (betweenFrames) betweenFrames();
      if (realtime_) std::this_thread::sleep_until(next += std::chrono::microseconds(16667));
      if (script_ && script_->stopRequested()) break;
    }
    return done();
  }
  bool realtime_ = false;
  std::optional<app::ScenarioScript> script_;
};

// An active object by name or path; null when there is none.
inline GameObject* Active(const std::string& nameOrPath) { return GameObject::Find(nameOrPath); }

inline Vector2 AnchoredAt(const std::string& path) {
  GameObject* go = Active(path);
  EXPECT_NE(go, nullptr) << path;
  return go ? go->GetComponent<RectTransform>()->anchoredPosition : Vector2{NAN, NAN};
}

inline int Logged(const std::string& message) {
  int n = 0;
  for (const LogLine& line : Debug::Lines()) n += line.message == message;
  return n;
}

inline bool LoggedContaining(const std::string& part) {
  for (const LogLine& line : Debug::Lines()) {
    if (line.message.find(part) != std::string::npos) return true;
  }
  return false;
}

}  // namespace menus_test

#pragma once
// One of the game's scenes, booted as the headless runner boots it, in this
// process, so that a test can reach its templates and components.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameBoot.h"
#include "platform/loop/Engine.h"
#include "platform/time/Time.h"
#include "support/RunGame.h"

namespace scenes_test {

class SceneGame {
 public:
  // `prefs` are stored before the start, as --pref takes them (KEY=TYPE:VALUE).
  explicit SceneGame(const std::string& scene, uint64_t seed = 5, const std::vector<std::string>& prefs = {}) {
    app::Options options;
    options.headless = true;
    options.scene = scene;
    options.seed = seed;
    options.profile = dir_.file("profile");
    std::string error;
    for (const std::string& text : prefs) {
      auto preset = app::ParsePrefPreset(text, error);
      EXPECT_TRUE(preset) << error;
      if (preset) options.prefs.push_back(*preset);
    }
    EXPECT_TRUE(app::Boot(options, error)) << error;
  }
  ~SceneGame() { app::Shutdown(); }
  SceneGame(const SceneGame&) = delete;
  SceneGame& operator=(const SceneGame&) = delete;

  static void Seconds(double seconds) {
    const double until = engine::Time::unscaledTime() + seconds;
    while (engine::Time::unscaledTime() < until - 1e-9) engine::Engine::Frame(1.0f / 60.0f);
  }

 private:
  TempDir dir_;
};

}  // namespace scenes_test

#pragma once
// The game booted in the test process, as the headless runner boots it,
// talking to a real room server; a bare protocol peer (RawClient) can
// stand for the other phone. Frames are paced to the wall clock, as with
// --realtime, so the server's answers arrive between frames as on a phone.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameBoot.h"
#include "app/ScenarioScript.h"
#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/loop/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/RawClient.h"
#include "support/RoomsProcess.h"
#include "support/RunGame.h"

namespace online_test {

using namespace engine;
using rooms_test::RawClient;
using rooms_test::RoomsProcess;

class OnlineGame {
 public:
  struct Setup {
    std::string scene;
    int roomsPort = 0;
    std::vector<std::string> prefs = {};  // KEY=TYPE:VALUE
    uint64_t seed = 5;
  };

  OnlineGame(const TempDir& profile, const Setup& setup) {
    app::Options options;
    options.headless = true;
    options.realtime = true;
    options.scene = setup.scene;
    options.seed = setup.seed;
    options.profile = profile.file("profile");
    options.settings.push_back({"rooms.address", "127.0.0.1:" + std::to_string(setup.roomsPort)});
    for (const std::string& text : setup.prefs) {
      std::string error;
      auto preset = app::ParsePrefPreset(text, error);
      EXPECT_TRUE(preset) << error;
      if (preset) options.prefs.push_back(*preset);
    }
    Screen::SetSize(1080, 1920);
    std::string error;
    EXPECT_TRUE(app::Boot(options, error)) << error;
    Engine::AddHook(Engine::Phase::Input, "scenario script", [this] {
      if (script_) script_->RunFrame();
    });
  }
  ~OnlineGame() {
    Engine::ClearHooks();
    app::Shutdown();
  }
  OnlineGame(const OnlineGame&) = delete;
  OnlineGame& operator=(const OnlineGame&) = delete;

  // A scenario script whose "at" times count from now.
  void Script(const std::string& script) {
    auto steps = nlohmann::json::parse(script);
    for (auto& step : steps) {
      if (step.contains("at")) step["at"] = step["at"].get<double>() + Time::unscaledTime();
    }
    std::string error;
    script_ = app::ScenarioScript::Parse(steps.dump(), error);
    ASSERT_TRUE(script_) << error;
  }

  // Plays paced frames until `done` or `seconds` have passed; the `others`
  // are serviced between frames.
  bool PlayUntil(const std::function<bool()>& done, double seconds, std::vector<RawClient*> others = {}) {
    using Clock = std::chrono::steady_clock;
    const auto frame = std::chrono::microseconds(16667);
    auto next = Clock::now();
    const long frames = static_cast<long>(seconds * 60.0);
    for (long f = 0; f < frames; ++f) {
      if (done()) return true;
      Engine::Frame(1.0f / 60.0f);
      for (RawClient* other : others) other->Pump(std::chrono::milliseconds(0));
      next += frame;
      std::this_thread::sleep_until(next);
    }
    return done();
  }
  void Play(double seconds, std::vector<RawClient*> others = {}) {
    PlayUntil([] { return false; }, seconds, std::move(others));
  }

  static std::string Scene() { return SceneManager::activeSceneName(); }

 private:
  std::optional<app::ScenarioScript> script_;
};

inline GameObject* Active(const std::string& path) { return GameObject::Find(path); }

inline std::string TextOf(const std::string& path) {
  GameObject* go = Active(path);
  Text* text = go ? go->GetComponent<Text>() : nullptr;
  return text ? text->text : "<no label " + path + ">";
}

inline Vector2 AnchoredAt(const std::string& path) {
  GameObject* go = Active(path);
  EXPECT_NE(go, nullptr) << path;
  return go ? go->GetComponent<RectTransform>()->anchoredPosition : Vector2{-1e9f, -1e9f};
}

inline int Logged(const std::string& message) {
  int n = 0;
  for (const LogLine& line : Debug::Lines()) n += line.message == message;
  return n;
}

}  // namespace online_test

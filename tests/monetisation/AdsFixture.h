#pragma once
// The ad controllers on the real engine and the sandbox ads SDK, with the
// shipped settings (start-up 0.5 s, loads 1 s, videos 3 s, always filled)
// and the preferences store in memory. Scenes are registered per test; the
// ad controller object is built as the menu scene builds it.
#include <gtest/gtest.h>

#include <string>

#include "monetisation/ADSManager.h"
#include "monetisation/AdRewardTargets.h"
#include "monetisation/AdsControl2.h"
#include "monetisation/GoogleAdMobController.h"
#include "monetisation/New_AdsController.h"
#include "platform/app/Application.h"
#include "platform/app/Settings.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/loop/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "prefs/Consts.h"
#include "run/testmovecar.h"

namespace ads_test {

using namespace engine;

inline constexpr float kFrame = 1.0f / 60.0f;

inline void Frames(int n) {
  for (int i = 0; i < n; ++i) Engine::Frame(kFrame);
}
inline void Seconds(double seconds) {
  const double until = Time::unscaledTime() + seconds;
  while (Time::unscaledTime() < until - 1e-9) Engine::Frame(kFrame);
}

// The ad controller's object, wired as the scene wires it: the earned
// reward leads to UserEarnedReward.
inline GoogleAdMobController* AddAdController(bool testingAds = false) {
  GameObject* go = GameObject::Create("AdController");
  go->SetTag("AdController");
  auto* controller = go->AddComponent<GoogleAdMobController>();
  controller->TestingAds = testingAds;
  controller->OnUserEarnedRewardEvent.AddListener(controller, &GoogleAdMobController::UserEarnedReward);
  return controller;
}

inline int Logged(const std::string& message) {
  int n = 0;
  for (const LogLine& line : Debug::Lines()) n += line.message == message;
  return n;
}

inline bool AdOnScreen() { return GameObject::Find("TestAd") != nullptr; }

// The player presses the test ad's close button.
inline void CloseAd() {
  GameObject* close = GameObject::Find("AdCloseButton");
  ASSERT_NE(close, nullptr);
  EXPECT_TRUE(close->GetComponent<Button>()->Press());
}

class AdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    PlayerPrefs::Close();
    Screen::SetSize(1080, 1920);
    Settings::Clear();
    std::string error;
    ASSERT_TRUE(Settings::Load(std::string(TARMACRUSH_ASSET_DIR) + "/settings.json", &error)) << error;
    for (const char* key : {"ads.initMs", "ads.loadMs", "ads.videoMs", "ads.fill"}) {
      ASSERT_FALSE(Settings::GetString(key, "").empty()) << key;
    }
    Settings::Set("ads.initMs", "500");
    Settings::Set("ads.loadMs", "1000");
    Settings::Set("ads.videoMs", "3000");
    Settings::Set("ads.fill", "always");
  }
  void TearDown() override {
    Engine::Reset();
    PlayerPrefs::Close();
    Settings::Clear();
  }

  // Loads a registered scene; it is built at the end of the next frame and
  // its components have started one frame later.
  static void Load(const std::string& scene) {
    SceneManager::LoadScene(scene);
    Frames(2);
  }
  // The menu with the ad controller, its SDK started and both full-screen
  // ads loaded.
  static GoogleAdMobController& StartInMenu() {
    SceneManager::Register("MainMenu", [] { AddAdController(); });
    Load("MainMenu");
    Seconds(0.5 + 1.0 + kFrame);
    return *GoogleAdMobController::inst;
  }
};

}  // namespace ads_test

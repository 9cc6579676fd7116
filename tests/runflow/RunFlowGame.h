#pragma once
// The game as the headless runner plays it (same boot, same scenes, same
// scenario scripts, same report), in this process, so that a test can look
// at the game between two scripts and put the run's crashes on cue. Every
// time the run scene loads, a crash cue removes the road's spawners (no
// traffic or items of the road's own), gives the car `coins` coins a second
// before the crash and drops an obstacle onto it `crashAt` seconds in.
// Without the cue the scene is played as the game builds it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/GameBoot.h"
#include "app/RunReport.h"
#include "app/ScenarioScript.h"
#include "monetisation/AdRewardTargets.h"
#include "monetisation/GoogleAdMobController.h"
#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/log/Debug.h"
#include "platform/loop/Engine.h"
#include "platform/physics/Colliders3D.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "population/EnimyScript.h"
#include "population/OilSpotMovement.h"
#include "run/ScoreManager.h"
#include "run/testmovecar.h"
#include "runflow/ButtonManager.h"
#include "scenes/gamemode1inverse/GameMode1InverseScene.h"
#include "scenes/newgameplay/NewGamePlayScene.h"
#include "support/RunGame.h"

namespace runflow_test {

using namespace engine;

struct CrashCue {
  float crashAt = 4.5f;  // seconds of game time after the scene loads
  int coins = 0;
};

// Quiets the road and drops the cue's coins and obstacle onto the player's car.
class CrashCueDropper : public Script<CrashCueDropper> {
 public:
  CrashCue cue;
  CrashCueDropper() {
    RegisterOperation("DropCoins", &CrashCueDropper::DropCoins);
    RegisterOperation("DropObstacle", &CrashCueDropper::DropObstacle);
  }
  void Awake() override {
    for (GameObject* spawner : GameObject::FindGameObjectsWithTag("Spawner")) Destroy(spawner);
  }
  void Start() override {
    if (cue.coins > 0) Invoke("DropCoins", cue.crashAt - 1);
    Invoke("DropObstacle", cue.crashAt);
  }
  void DropCoins() {
    for (int i = 0; i < cue.coins; ++i) OnCar("CueCoin", "CollectedCoin", true);
  }
  void DropObstacle() { OnCar("CueObstacle", "Obstacles", false); }

 private:
  static void OnCar(const std::string& name, const std::string& tag, bool trigger) {
    GameObject* car = GameObject::FindWithTag("Player");
    if (!car) return;
    GameObject* go = GameObject::Create(name);
    go->SetTag(tag);
    go->transform.localPosition = car->transform.position();
    auto* box = go->AddComponent<BoxCollider>();
    box->size = {0.6f, 0.6f, 1};
    box->isTrigger = trigger;
  }
};

class RunFlowGame {
 public:
  struct Setup {
    std::vector<std::string> prefs = {};  // KEY=TYPE:VALUE, as --pref takes them
    CrashCue cue = {};
    bool adController = false;       // the menu's ad controller, living across loads
    std::string scene = "NewGamePlay";  // the scene it boots into
    bool cued = true;                   // false: no crash cue, the road as the scene builds it
    float resumeAt = 0;                 // the clock the first run starts from, as a continue saves it
    bool autopilot = false;             // the demo driver steers
  };

  explicit RunFlowGame(const Setup& setup) {
    app::Options options;
    options.headless = true;
    options.scene = setup.scene;
    options.autopilot = setup.autopilot;
    options.seed = 5;
    options.profile = dir_.file("profile");
    for (const std::string& text : setup.prefs) {
      std::string error;
      auto preset = app::ParsePrefPreset(text, error);
      EXPECT_TRUE(preset) << error;
      if (preset) options.prefs.push_back(*preset);
    }
    Screen::SetSize(1080, 1920);
    std::string error;
    booted_ = app::Boot(options, error);
    EXPECT_TRUE(booted_) << error;
    // The boot starts from a fresh process's statics; the car reads its
    // clock before its first frame.
    testmovecar::SavedTimer1 = testmovecar::SavedTimer2 = setup.resumeAt;
    // The run scene of the game, with the cue; reloads build it again.
    if (setup.cued) {
      const CrashCue cue = setup.cue;
      const bool inverse = setup.scene == "GameMode1_Inverse";
      auto withCue = [cue, inverse] {
        inverse ? scenes::BuildGameMode1InverseScene() : scenes::BuildNewGamePlayScene();
        GameObject::Create("CrashCue")->AddComponent<CrashCueDropper>()->cue = cue;
      };
      SceneManager::Register(setup.scene, withCue,
                             inverse ? scenes::GameMode1InversePictures() : scenes::NewGamePlayPictures());
      GameObject::Create("CrashCue")->AddComponent<CrashCueDropper>()->cue = cue;
    }
    if (setup.adController) AddAdController();
    Engine::AddHook(Engine::Phase::Input, "scenario script", [this] {
      if (script_) script_->RunFrame();
    });
  }
  ~RunFlowGame() {
    Engine::ClearHooks();
    app::Shutdown();
  }
  RunFlowGame(const RunFlowGame&) = delete;
  RunFlowGame& operator=(const RunFlowGame&) = delete;

  // Plays a scenario script for `seconds` of real time (less if the game
  // quits or the script stops it).
  void Play(const std::string& script, double seconds) {
    std::string error;
    script_ = app::ScenarioScript::Parse(script, error);
    ASSERT_TRUE(script_) << error;
    Run(seconds, [] { return false; });
  }
  // Plays on until `done` holds; false if it did not within `seconds`.
  bool PlayUntil(const std::function<bool()>& done, double seconds) { return Run(seconds, done); }

  nlohmann::json Report() const { return nlohmann::json::parse(app::BuildRunReport()); }

 private:
  static void AddAdController() {
    GameObject* go = GameObject::Create("AdController");
    go->SetTag("AdController");
    auto* controller = go->AddComponent<GoogleAdMobController>();
    controller->OnUserEarnedRewardEvent.AddListener(controller, &GoogleAdMobController::UserEarnedReward);
  }

  bool Run(double seconds, const std::function<bool()>& done) {
    const long frames = std::lround(seconds * 60.0);
    for (long f = 0; f < frames; ++f) {
      if (done()) return true;
      Engine::Frame(1.0f / 60.0f);
      if (Application::quitRequested() || (script_ && script_->stopRequested())) break;
    }
    return done();
  }

  TempDir dir_;
  bool booted_ = false;
  std::optional<app::ScenarioScript> script_;
};

// Game state as a player sees it.
inline bool Active(const std::string& nameOrPath) { return GameObject::Find(nameOrPath) != nullptr; }
inline std::string TextOf(const std::string& nameOrPath) {
  GameObject* go = GameObject::Find(nameOrPath);
  Text* text = go ? go->GetComponent<Text>() : nullptr;
  return text ? text->text : "<no active label " + nameOrPath + ">";
}
inline int Money() { return PlayerPrefs::GetInt("MoneySocre1", -1); }
inline int Logged(const std::string& message) {
  int n = 0;
  for (const LogLine& line : Debug::Lines()) n += line.message == message;
  return n;
}

}  // namespace runflow_test

// The run screen's buttons as a player presses them: pause, resume, the
// sound switch, quitting, restart and home, the phone's back key, and the
// tap-to-move hint of the first run.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "RunFlowGame.h"
#include "platform/audio/AudioSource.h"

namespace runflow_test {
namespace {

// No crash in these runs.
const CrashCue kNoCrash{.crashAt = 1000};
// Preset pairs in KEY=TYPE:VALUE form, the effects key at index 0 and the background music key at
// index 1. The tests pass both to the game and use index 0 as a trace label, so the order matters.
const char* kSoundOn[] = {"OnOff_MusicS=string:true", "OnOff_MusicBGGame=string:true"};
const char* kSoundOff[] = {"OnOff_MusicS=string:false", "OnOff_MusicBGGame=string:false"};

// The three looping sources a pause or resume touches. The defaulted comparison lets one EXPECT_EQ
// check them together, and the stream operator below makes a mismatch readable.
struct Sounds {
  bool engine, music, traffic;
  bool operator==(const Sounds&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Sounds& s) {
  return out << "engine " << s.engine << ", music " << s.music << ", traffic " << s.traffic;
}
// Reads the live ButtonManager, so a RunFlowGame must already be booted. The result is a snapshot
// and does not follow later changes.
Sounds Playing() {
  const ButtonManager& buttons = *ButtonManager::inst;
  return {buttons.CarBackGround_Engin->isPlaying(), buttons.CarBackGround_music->isPlaying(),
          buttons.BackGroundCars_music->isPlaying()};
}

// A script that drives past the entry glide, pauses, then takes `steps`.
std::string PausedThen(const std::string& steps = "") {
  // `steps` holds bare JSON objects separated by commas, without the outer brackets. A Sound_Btn
  // click gives [{pause click},{"click":"Sound_Btn"}]; an empty string adds no comma, so the array
  // stays valid JSON.
  return std::string(R"([{"when":"PauseButton","wait":3.5,"click":"PauseButton"})") +
         (steps.empty() ? "" : "," + steps) + "]";
}

TEST(RunButtons, PauseStopsTheGameAndResumeGoesOnWithTheSoundAsSet) {
  struct Case {
    const char* const* sound;
    Sounds paused;
    Sounds resumed;
    const char* face;  // shown on the sound button
  };
  // With sound on, the music plays on under the pause while engine and traffic fall silent, and
  // resuming brings those two back. With sound off, resuming must not start anything.
  const Case cases[] = {
      {kSoundOn, {false, true, false}, {true, true, true}, "SoundOn"},
      {kSoundOff, {false, false, false}, {false, false, false}, "SoundOff"},
      {nullptr, {false, true, false}, {true, true, true}, "SoundOn"},  // a fresh install: keys never set
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sound ? c.sound[0] : "no sound keys");
    RunFlowGame game({.prefs = c.sound ? std::vector<std::string>{c.sound[0], c.sound[1]} : std::vector<std::string>{},
                      .cue = kNoCrash});
    game.Play(PausedThen(), 3.6);
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_TRUE(Active("PauseMenu"));
    EXPECT_FALSE(Active("InRunDisplay"));
    EXPECT_FALSE(Active("PauseButton"));
    EXPECT_TRUE(Active(c.face));
    EXPECT_FALSE(ButtonManager::popup_for_once);
    EXPECT_EQ(Playing(), c.paused);
    const double pausedAt = Time::time();
    const int distance = ScoreManager::CurrentDistanceTraveled;
    // Two seconds without input. Exact equality works for the clock because a time scale of 0 adds
    // nothing to it, and the distance must hold as well.
    game.Play("[]", 2);
    EXPECT_EQ(Time::time(), pausedAt) << "game time stands still";
    EXPECT_EQ(ScoreManager::CurrentDistanceTraveled, distance);

    game.Play(R"([{"click":"Resume_Btn"}])", 0.1);
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_FALSE(Active("PauseMenu"));
    EXPECT_TRUE(Active("InRunDisplay"));
    EXPECT_TRUE(Active("PauseButton"));
    EXPECT_TRUE(ButtonManager::popup_for_once);
    EXPECT_EQ(Playing(), c.resumed);
    EXPECT_GT(Time::time(), pausedAt);
  }
}

TEST(RunButtons, ResumingDuringASpeedUpGoesBackToNormalSpeedAtOnce) {
  RunFlowGame game({.prefs = {kSoundOff[0], kSoundOff[1]}, .cue = kNoCrash});
  game.Play("[]", 3.6);
  // Set directly, so no pickup has to be driven into. The pause takes 1.5 to 0 and the resume must
  // give 1; a resume that restored the scale from before the pause would fail here.
  Time::timeScale = 1.5f;  // a speed-up was just picked up
  game.Play(R"([{"click":"PauseButton"}])", 0.1);
  EXPECT_EQ(Time::timeScale, 0);
  game.Play(R"([{"click":"Resume_Btn"}])", 0.1);
  EXPECT_EQ(Time::timeScale, 1);
}

TEST(RunButtons, TheSoundButtonFlipsBothKeysAndSoundIsOnOnlyWhenBothAgree) {
  struct Case {
    const char* effects;
    const char* music;
    const char* effectsAfter;
    const char* musicAfter;
    bool musicPlays;
    bool engineUnderPause;  // the pause leaves the engine alone unless sound is on
  };
  // Each key is flipped on its own, not set to a common value: true/false becomes false/true, so
  // music stays silent both before and after. In the false/false case sound comes on under the
  // pause, which starts the music but not the engine.
  const Case cases[] = {
      {"true", "true", "false", "false", false, false},
      {"false", "false", "true", "true", true, false},
      {"true", "false", "false", "true", false, false},  // keys that disagree keep disagreeing
      {"", "", "false", "false", false, false},          // unset keys mean on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.effects) + "/" + c.music);
    RunFlowGame game({.prefs = {std::string("OnOff_MusicS=string:") + c.effects,
                                std::string("OnOff_MusicBGGame=string:") + c.music},
                      .cue = kNoCrash});
    game.Play(PausedThen(R"({"click":"Sound_Btn"})"), 3.7);
    EXPECT_EQ(PlayerPrefs::GetString("OnOff_MusicS"), c.effectsAfter);
    EXPECT_EQ(PlayerPrefs::GetString("OnOff_MusicBGGame"), c.musicAfter);
    EXPECT_EQ(ButtonManager::inst->CarBackGround_music->isPlaying(), c.musicPlays);
    // The face follows the music key alone. After true/false has become false/true, SoundOn is
    // shown although the music does not play.
    EXPECT_EQ(Active("SoundOn"), std::string(c.musicAfter) == "true");
    EXPECT_EQ(ButtonManager::inst->CarBackGround_Engin->isPlaying(), c.engineUnderPause);
  }
}

TEST(RunButtons, QuittingAsksFirstAndThenEndsTheGameWithTheClockCleared) {
  RunFlowGame game({.cue = kNoCrash});
  game.Play(PausedThen(R"({"click":"Quit_Btn"})"), 3.7);
  EXPECT_TRUE(Active("AreYouSurePanel"));
  EXPECT_FALSE(Active("PauseMenu"));
  // Declining leads back to the pause menu, not into the run, so the time scale is still 0.
  game.Play(R"([{"click":"QuitNo_Btn"}])", 0.1);
  EXPECT_FALSE(Active("AreYouSurePanel"));
  EXPECT_TRUE(Active("PauseMenu"));
  EXPECT_EQ(Time::timeScale, 0);

  // A non-zero value first, so that the zero checked after quitting can only come from the quit
  // path.
  testmovecar::SetTimer(7, 7);
  game.Play(R"([{"click":"Quit_Btn"},{"click":"QuitYes_Btn"}])", 0.5);
  EXPECT_TRUE(Application::quitRequested());
  EXPECT_FLOAT_EQ(testmovecar::SavedTimer2, 0);
  EXPECT_TRUE(ButtonManager::popup_for_once);
}

TEST(RunButtons, RestartAndHomeFromThePauseMenuLeaveUnpausedWithAFreshClock) {
  RunFlowGame game({.cue = kNoCrash});
  testmovecar::SetTimer(9, 9);
  game.Play(PausedThen(R"({"click":"PauseRestart_Btn"})"), 3.8);
  // The first boot counts as one load and the restart as the second.
  EXPECT_EQ(SceneManager::loadedScenes().size(), 2u);
  EXPECT_EQ(Time::timeScale, 1);
  EXPECT_FLOAT_EQ(testmovecar::SavedTimer2, 0);
  EXPECT_TRUE(ButtonManager::popup_for_once);
  // The script runs on for a moment after the restart, so a distance of 1 may already have been
  // reached.
  EXPECT_LE(ScoreManager::CurrentDistanceTraveled, 1) << "the restarted run starts at distance 0";
  EXPECT_TRUE(Active("InRunDisplay"));

  game.Play(std::string(R"([{"when":"PauseButton","wait":1,"click":"PauseButton"},)") +
                R"({"click":"PauseHome_Btn"}])",
            1.3);
  EXPECT_EQ(SceneManager::activeSceneName(), "MainMenu");
  EXPECT_EQ(Time::timeScale, 1);
  // These flags are static and outlive the scene, so loading the menu does not reset them by
  // itself. Left set, they would carry the pause into the next run.
  EXPECT_FALSE(EnimyScript::IsPasueEverything);
  EXPECT_FALSE(OilSpotMovement::IsPasueEverything);
  EXPECT_EQ(testmovecar::Movement_Direction, "N");
}

TEST(RunButtons, TheBackKeyPausesOnAndroidOnlyAndNeverResumes) {
  for (RuntimePlatform platform : {RuntimePlatform::Android, RuntimePlatform::LinuxPlayer}) {
    const bool android = platform == RuntimePlatform::Android;
    SCOPED_TRACE(android ? "Android" : "Linux");
    RunFlowGame game({.cue = kNoCrash});
    // The platform is switched after the boot and before the first key press, with a new game for
    // each platform.
    Application::SetPlatform(platform);
    game.Play(R"([{"when":"PauseButton","wait":3.5,"key":"Escape"}])", 3.6);
    EXPECT_EQ(Active("PauseMenu"), android);
    EXPECT_EQ(Time::timeScale, android ? 0 : 1);
    // Two more presses, 0.2 seconds apart. A key that toggled could look right after an even
    // number of presses, but the first script already made one, so on Android this makes three.
    game.Play(R"([{"key":"Escape"},{"wait":0.2,"key":"Escape"}])", 0.5);
    EXPECT_EQ(Active("PauseMenu"), android);
    EXPECT_EQ(Time::timeScale, android ? 0 : 1);
    // The last step clicks the pause menu's resume button, and off Android that menu never opened.
    if (!android) continue;
    // Resumed, the key pauses again.
    game.Play(R"([{"click":"Resume_Btn"},{"wait":0.1,"key":"Escape"}])", 0.3);
    EXPECT_TRUE(Active("PauseMenu"));
  }
}

TEST(RunButtons, TheTapToMoveHintGrowsInFadesOutAndIsGone) {
  RunFlowGame game({.cue = kNoCrash});
  game.Play("[]", 0.1);
  // Asserted, because the lines below dereference what Find returns.
  ASSERT_TRUE(Active("TapToMove"));
  EXPECT_LT(GameObject::Find("TapToMove")->transform.localScale.x, 0.1f);
  // The plays add up: the hint is at full size and still opaque at 2.0 seconds, partly faded at
  // 3.0 and inactive at 4.1.
  game.Play("[]", 1.9);
  EXPECT_NEAR(GameObject::Find("TapToMove")->transform.localScale.x, 1, 0.01f);
  EXPECT_EQ(GameObject::Find("TapToMove")->GetComponent<Text>()->color.a, 1);
  game.Play("[]", 1.0);
  EXPECT_LT(GameObject::Find("TapToMove")->GetComponent<Text>()->color.a, 0.6f);
  game.Play("[]", 1.1);
  EXPECT_FALSE(Active("TapToMove"));
}

TEST(RunButtons, TheTapToMoveHintShowsInTheFirstRunAfterInstallationOnly) {
  struct Case {
    std::vector<std::string> prefs;
    bool shown;
  };
  const Case cases[] = {
      {{}, true},
      {{"FirstTimePlaying_GamePlay=string:"}, true},
      {{"FirstTimePlaying_GamePlay=string:false"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefs.empty() ? "fresh" : c.prefs[0]);
    RunFlowGame game({.prefs = c.prefs, .cue = kNoCrash});
    game.Play("[]", 0.1);
    EXPECT_EQ(Active("TapToMove"), c.shown);
    // The run stores this itself within its first 0.1 seconds, whether or not the hint was shown,
    // and the restart below then finds it.
    EXPECT_EQ(PlayerPrefs::GetString("FirstTimePlaying_GamePlay"), "false");
    // A restart is not a first run.
    game.Play(R"([{"click":"PauseButton"},{"click":"PauseRestart_Btn"}])", 0.2);
    // Proves that the restart took place; without it, a missing hint could simply be the first
    // scene's.
    ASSERT_EQ(SceneManager::loadedScenes().size(), 2u);
    EXPECT_FALSE(Active("TapToMove"));
  }
}

}  // namespace
}  // namespace runflow_test

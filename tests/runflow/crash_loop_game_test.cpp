// The crash loop in the game itself: the headless game binary drives the
// real run scene with its own traffic (no steering, so the traffic comes to
// the car), and scenario scripts press the buttons when the panels show.
// Runs with the same seed are the same run up to the first difference in
// their scripts, so one run can tell what another one should show.
#include <gtest/gtest.h>

#include <string>

#include "support/RunGame.h"

namespace {

int runs_ = 0;  // each run gets a fresh profile

// Runs the game once to the end of its script, or for 90 seconds at most, and returns its report.
// The new profile keeps coins and spent offers of earlier runs out, and the fixed seed keeps the
// traffic the same. Calls that share a directory overwrite each other's script and report, so they
// must run one after another.
nlohmann::json Play(const TempDir& dir, const std::string& script, const std::string& prefs = "") {
  const std::string profile = dir.file("profile-" + std::to_string(runs_++));
  GameRun run = RunGame("--headless --scene NewGamePlay --seed 2 --seconds 90 --profile " + profile + " " + prefs +
                            " --script " + dir.write("script.json", script),
                        dir.file("report.json"));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  return run.json();
}

// Returns a pointer into the report, which has to outlive it, so do not pass a temporary. A null
// result is how the tests see that an object is not shown.
const nlohmann::json* Object(const nlohmann::json& report, const std::string& name) {
  for (const auto& o : report["objects"]) {
    if (o["name"] == name) return &o;
  }
  return nullptr;
}
// The placeholder for a missing object is readable in a failed comparison and makes std::stoi
// throw in Number.
std::string Text(const nlohmann::json& report, const std::string& name) {
  const nlohmann::json* o = Object(report, name);
  return o ? (*o)["text"].get<std::string>() : "<not shown: " + name + ">";
}
int Number(const nlohmann::json& report, const std::string& name) { return std::stoi(Text(report, name)); }
// Looks before reading because operator[] on a const json object must not be given a missing key.
// An absent pref reads as 0, the same as a stored 0.
int IntPref(const nlohmann::json& report, const std::string& key) {
  return report["prefs"].contains(key) ? report["prefs"][key]["value"].get<int>() : 0;
}
std::string StringPref(const nlohmann::json& report, const std::string& key) {
  return report["prefs"].contains(key) ? report["prefs"][key]["value"].get<std::string>() : "";
}
bool Logged(const nlohmann::json& report, const std::string& message) {
  for (const auto& line : report["log"]) {
    if (line["message"] == message) return true;
  }
  return false;
}

// Plays three runs that are identical up to their scripts' first difference: one stops at the
// offer and gives the expected balance and distance, one continues for a moment, and one goes on
// to the second crash.
TEST(CrashLoopInTheGame, TheFreeContinueResumesTheRunWithTheBankedCoinsAndTheNextCrashMakesThePaidOffer) {
  TempDir dir;
  // Half a second after the panel shows, the coins of the run are banked and the prefs can be read
  // as the final balance.
  const auto offered = Play(dir, R"([{"when":"ContinuePanel","wait":0.5,"stop":true}])");
  ASSERT_NE(Object(offered, "ContinueFree_Btn"), nullptr);
  EXPECT_EQ(Object(offered, "ContinueByCoins_Btn"), nullptr);
  EXPECT_EQ(Object(offered, "ContinueVideo_Btn"), nullptr);
  const int banked = IntPref(offered, "MoneySocre1");
  const int distance = IntPref(offered, "Distancetraveled");
  EXPECT_GT(distance, 0);
  // With nothing banked, the later checks that the coins are kept would pass without proving
  // anything.
  ASSERT_GT(banked, 0) << "the run picks up coins before its crash";

  // Stops a quarter of a second after the press, before the continued run has covered more
  // distance or met a coin, so exact values can be compared.
  const auto continued =
      Play(dir, R"([{"when":"ContinuePanel","wait":1,"click":"ContinueFree_Btn"},{"wait":0.25,"stop":true}])");
  EXPECT_EQ(continued["scenesLoaded"], nlohmann::json::array({"NewGamePlay", "NewGamePlay"}));
  EXPECT_EQ(Number(continued, "DistanceText"), distance);
  EXPECT_EQ(Text(continued, "CoinsText"), "0");
  EXPECT_EQ(IntPref(continued, "MoneySocre1"), banked);

  // The first offer has no coin button, so waiting for that button waits for the second crash.
  const auto paid = Play(dir, R"([{"when":"ContinuePanel","click":"ContinueFree_Btn"},
                                  {"when":"ContinueByCoins_Btn","wait":0.5,"stop":true}])");
  EXPECT_NE(Object(paid, "ContinueVideo_Btn"), nullptr);
  EXPECT_EQ(Object(paid, "ContinueFree_Btn"), nullptr);
  EXPECT_EQ(Number(paid, "WalletText"), IntPref(paid, "MoneySocre1"));
  // Not an exact value, because the continued run may pick up coins of its own before it crashes.
  EXPECT_GE(IntPref(paid, "MoneySocre1"), banked);
  EXPECT_EQ(StringPref(paid, "SwitchToCont"), "GameOver");
}

TEST(CrashLoopInTheGame, ACoinContinueSpendsFiftyOfTheBankedBalance) {
  TempDir dir;
  const std::string prefs = "--pref PlayingForOnce_FreeContinue=string:false --pref MoneySocre1=int:50";
  const auto offered = Play(dir, R"([{"when":"ContinueByCoins_Btn","wait":0.5,"stop":true}])", prefs);
  const int banked = IntPref(offered, "MoneySocre1");
  // Above 50 means that coins of this run are in the balance, so the charge is shown to come off
  // the banked sum and not off the stored 50.
  ASSERT_GT(banked, 50) << "the run picks up coins before its crash";
  EXPECT_EQ(Number(offered, "WalletText"), banked);

  // The same seed and prefs lead to the same crash and the same banked sum as the run above, which
  // makes banked - 50 the exact result.
  const auto continued = Play(
      dir, R"([{"when":"ContinueByCoins_Btn","wait":1,"click":"ContinueByCoins_Btn"},{"wait":0.25,"stop":true}])",
      prefs);
  EXPECT_EQ(continued["scenesLoaded"].size(), 2u);
  EXPECT_EQ(IntPref(continued, "MoneySocre1"), banked - 50);
}

// The coin button marks the paid offer, and the restart button marks the panel after the fresh
// run's crash, so the script needs no times for either crash.
TEST(CrashLoopInTheGame, ADeclinedOfferStartsAFreshRunThatEndsOnTheGameOverPanel) {
  TempDir dir;
  const auto over = Play(dir, R"([{"when":"ContinueByCoins_Btn","click":"NoThanks_Btn"},
                                  {"when":"GameOverRestart_Btn","wait":0.2,"stop":true}])",
                         "--pref PlayingForOnce_FreeContinue=string:false");
  EXPECT_EQ(over["scenesLoaded"].size(), 2u);
  const int distance = IntPref(over, "Distancetraveled");
  EXPECT_GT(distance, 0);
  EXPECT_EQ(Number(over, "ScoreText"), 2 * distance);
  EXPECT_EQ(Number(over, "BestText"), IntPref(over, "HighScoreValue"));
  // The best may be larger than this distance, since the declined run before it counts as well.
  EXPECT_GE(IntPref(over, "HighScoreValue"), distance);
  EXPECT_EQ(Object(over, "ContinuePanel"), nullptr);
  EXPECT_EQ(StringPref(over, "SwitchToCont"), "Cont");
  // The game runs as a separate process in which no recording backend can be installed, so the
  // report is recognised by its log line.
  EXPECT_TRUE(Logged(over, "UnnyNet: report score " + std::to_string(IntPref(over, "HighScoreValue")) +
                               " to leaderboard Tarmacrush"));
}

// Goes through two scene changes from a paused run. The time scale of 1 at the end shows that the
// pause did not carry over into the new run.
TEST(CrashLoopInTheGame, HomeFromThePauseMenuLeadsToTheMainMenuWhosePlayButtonStartsARun) {
  TempDir dir;
  const auto r = Play(dir, R"([{"at":1,"click":"PauseButton"},{"wait":0.5,"click":"PauseHome_Btn"},
                               {"when":"PlayNormal_Btn","wait":0.5,"click":"PlayNormal_Btn"},{"wait":1.5,"stop":true}])");
  EXPECT_EQ(r["scenesLoaded"], nlohmann::json::array({"NewGamePlay", "MainMenu", "NewGamePlay"}));
  EXPECT_EQ(r["timeScale"], 1);
  EXPECT_NE(Object(r, "PauseButton"), nullptr);
}

}  // namespace

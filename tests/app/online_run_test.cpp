// A headless run of the game against our backend server on a free port:
// the guest signs in, the best distance goes to the board at game over, and
// the country comes from the look-up. Without the server the same run plays
// to its game over and logs what failed.
#include <gtest/gtest.h>

#include <string>

#include "support/BackendServer.h"
#include "support/RunGame.h"

namespace {

constexpr const char* kGameId = "3f1c2a9e-7b4d-4e21-9a6f-0c5d8e2b7a14";

// Declines the continue offer and stops once the game-over panel shows.
nlohmann::json PlayToGameOver(const TempDir& dir, const std::string& serverUrl) {
  const std::string script = dir.write("script.json", R"([{"when":"ContinueByCoins_Btn","click":"NoThanks_Btn"},
                                                          {"when":"GameOverRestart_Btn","wait":0.2,"stop":true}])");
  std::string settings;
  for (const char* key : {"backend.url", "iplookup.url", "promo.url"}) settings += std::string(" --set ") + key + "=" + serverUrl;
  GameRun run = RunGame("--headless --scene NewGamePlay --seed 2 --seconds 90 --profile " + dir.file("profile") +
                            " --pref PlayingForOnce_FreeContinue=string:false --script " + script + settings,
                        dir.file("report.json"));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  return run.json();
}

std::string StringPref(const nlohmann::json& report, const std::string& key) {
  return report["prefs"].contains(key) ? report["prefs"][key]["value"].get<std::string>() : "";
}
bool Shown(const nlohmann::json& report, const std::string& name) {
  for (const auto& o : report["objects"]) {
    if (o["name"] == name) return true;
  }
  return false;
}
bool LoggedPart(const nlohmann::json& report, const std::string& part) {
  for (const auto& line : report["log"]) {
    if (line["message"].get<std::string>().find(part) != std::string::npos) return true;
  }
  return false;
}

TEST(OnlineRun, TheGuestSignsInReportsTheBestAtGameOverAndGetsItsCountry) {
  TempDir dir;
  BackendServer server(dir.file("backend.db"), "DE");
  const auto report = PlayToGameOver(dir, server.url());
  ASSERT_TRUE(Shown(report, "GameOverRestart_Btn"));
  const std::string playerId = StringPref(report, std::string("UnnyNet.PlayerId.") + kGameId);
  EXPECT_FALSE(playerId.empty()) << "signed in";
  const auto& token = report["prefs"][std::string("Secret.UnnyNet.DeviceToken.") + kGameId];
  EXPECT_EQ(token["value"], "(hidden)") << "the device token is kept but never written out";
  EXPECT_EQ(StringPref(report, "PlayerCountry"), "Germany");
  EXPECT_EQ(StringPref(report, "PlayerRegionalBlocs"), "European Union");
  EXPECT_EQ(StringPref(report, "CAllAPIForOnce"), "false");

  const int best = report["prefs"]["HighScoreValue"]["value"].get<int>();
  ASSERT_GT(best, 0);
  server.Stop();  // the board as stored, read by the operators' command
  const GameRun board =
      RunCommand(std::string(TARMACRUSH_BACKEND) + " --db " + dir.file("backend.db") + " board Tarmacrush --top 5");
  EXPECT_EQ(board.exitCode, 0) << board.output;
  EXPECT_NE(board.output.find(StringPref(report, "NewGUSTName")), std::string::npos) << board.output;
  EXPECT_NE(board.output.find(std::to_string(best)), std::string::npos) << board.output;
}

TEST(OnlineRun, WithTheServerDownTheRunPlaysToGameOverAndLogsTheFailures) {
  TempDir dir;
  std::string url;
  {
    BackendServer server(dir.file("backend.db"));
    url = server.url();  // a loopback port with nobody on it once stopped
  }
  const auto report = PlayToGameOver(dir, url);
  ASSERT_TRUE(Shown(report, "GameOverRestart_Btn"));
  EXPECT_GT(report["prefs"]["HighScoreValue"]["value"].get<int>(), 0) << "the best is kept on the phone";
  EXPECT_TRUE(LoggedPart(report, "UnnyNet: sign-in failed: NETWORK_ERROR"));
  EXPECT_TRUE(LoggedPart(report, "country look-up failed"));
  EXPECT_EQ(StringPref(report, "PlayerCountry"), "");
  EXPECT_EQ(StringPref(report, "CAllAPIForOnce"), "") << "the look-up is tried again at the next start";
}

}  // namespace

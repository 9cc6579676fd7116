#include <gtest/gtest.h>

#include "support/RunGame.h"

namespace {

std::string HeadlessArgs(const TempDir& dir, const std::string& profile, const std::string& extra = "") {
  return "--headless --scene EngineDemo --seconds 5 --seed 3 --profile " + dir.file(profile) + " " + extra;
}

const nlohmann::json* FindObject(const nlohmann::json& report, const std::string& path) {
  for (const auto& o : report["objects"]) {
    if (o["path"] == path) return &o;
  }
  return nullptr;
}

TEST(HeadlessRunner, SameArgumentsGiveTheSameReportByteForByte) {
  TempDir dir;
  const std::string script = dir.write("s.json", R"([{"at":1,"click":"Spawn_Btn"},{"at":2,"key":"Escape"}])");
  const std::string extra = "--pref MoneySocre1=int:49 --script " + script;
  GameRun a = RunGame(HeadlessArgs(dir, "p1", extra), dir.file("a.json"));
  GameRun b = RunGame(HeadlessArgs(dir, "p2", extra), dir.file("b.json"));
  ASSERT_EQ(a.exitCode, 0) << a.output;
  ASSERT_EQ(b.exitCode, 0) << b.output;
  EXPECT_FALSE(a.report.empty());
  EXPECT_EQ(a.report, b.report);

  GameRun other = RunGame(HeadlessArgs(dir, "p3", extra + " --seed 4"), dir.file("c.json"));
  EXPECT_NE(a.report, other.report) << "the seed should change where balls fall";
}

TEST(HeadlessRunner, ReportHasEveryField) {
  TempDir dir;
  GameRun run = RunGame(HeadlessArgs(dir, "p", "--pref Current_Language=string:Arabic --pref Speed=float:1.5"),
                        dir.file("r.json"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto r = run.json();
  for (const char* field : {"scene", "gameTime", "frames", "timeScale", "camera", "prefs", "objects", "counters",
                            "scenesLoaded", "log"}) {
    EXPECT_TRUE(r.contains(field)) << field;
  }
  EXPECT_EQ(r["scene"], "EngineDemo");
  EXPECT_EQ(r["frames"], 300);
  EXPECT_DOUBLE_EQ(r["gameTime"].get<double>(), 5.0);
  EXPECT_EQ(r["camera"]["orthographicSize"], 6.0);
  EXPECT_EQ(r["prefs"]["Current_Language"]["type"], "string");
  EXPECT_EQ(r["prefs"]["Current_Language"]["value"], "Arabic");
  EXPECT_EQ(r["prefs"]["Speed"]["type"], "float");
  EXPECT_EQ(r["scenesLoaded"], nlohmann::json::array({"EngineDemo"}));
  // A ball every second from 0.5 s: five by the end, each living 4 s.
  EXPECT_EQ(r["counters"]["DemoBall"], 5);
  const auto* label = FindObject(r, "Canvas/BallCount");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ((*label)["text"], "Balls: 5");
}

TEST(HeadlessRunner, ScriptClicksWaitForObjectsAndStops) {
  TempDir dir;
  const std::string script = dir.write("s.json", R"([
    {"when":"Canvas/Spawn_Btn","click":"Spawn_Btn"},
    {"at":0.2,"wait":0.1,"click":"Canvas/Spawn_Btn"},
    {"click":"NoSuchButton"},
    {"at":1.0,"stop":true}
  ])");
  GameRun run = RunGame(HeadlessArgs(dir, "p", "--script " + script), dir.file("r.json"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto r = run.json();
  EXPECT_EQ(r["frames"], 60);  // stopped at 1 s
  EXPECT_EQ(r["counters"]["DemoBall"], 3);  // two clicks and the timer at 0.5 s
  bool warned = false;
  for (const auto& line : r["log"]) {
    warned |= line["level"] == "warning" && line["message"].get<std::string>().find("NoSuchButton") != std::string::npos;
  }
  EXPECT_TRUE(warned);
}

TEST(HeadlessRunner, BadInputIsRefusedWithAClearMessage) {
  TempDir dir;
  struct Case {
    std::string args;
    std::string message;
  };
  const std::string badScript = dir.write("bad.json", R"([{"at":1,"touch":"sideways"}])");
  const std::string notJson = dir.write("nj.json", "{oops");
  const Case cases[] = {
      {"--headless --seconds 1 --scene NoSuchScene --profile " + dir.file("p"), "unknown scene 'NoSuchScene'"},
      {"--headless --seconds 1 --script " + badScript, "touch"},
      {"--headless --seconds 1 --script " + notJson, "JSON array"},
      {"--headless --seconds 1 --script " + dir.file("missing.json"), "cannot read"},
      {"--headless", "--seconds"},
  };
  for (const Case& c : cases) {
    GameRun run = RunGame(c.args);
    EXPECT_EQ(run.exitCode, 2) << c.args;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << c.args << "\n" << run.output;
  }
}

TEST(HeadlessRunner, HelpListsEveryOption) {
  GameRun run = RunGame("--help");
  EXPECT_EQ(run.exitCode, 0);
  for (const char* option : {"--headless", "--scene", "--seconds", "--seed", "--profile", "--language", "--pref",
                             "--autopilot", "--script", "--report", "--screenshot-at", "--set"}) {
    EXPECT_NE(run.output.find(option), std::string::npos) << option;
  }
}

TEST(HeadlessRunner, StoredValuesCarryOverToTheNextRun) {
  TempDir dir;
  ASSERT_EQ(RunGame(HeadlessArgs(dir, "p", "--pref MoneySocre1=int:120"), dir.file("a.json")).exitCode, 0);
  GameRun second = RunGame(HeadlessArgs(dir, "p"), dir.file("b.json"));
  ASSERT_EQ(second.exitCode, 0) << second.output;
  EXPECT_EQ(second.json()["prefs"]["MoneySocre1"]["value"], 120);
}

}  // namespace

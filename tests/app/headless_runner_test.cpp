/*
 * Runs the real game binary without a window and judges it by exit code, output and JSON report.
 * HeadlessArgs builds the common command line and FindObject looks up a scene object in a report.
 * Each test has its own temporary folder, and runs share a stored profile only when they are given
 * the same profile name, which the last two tests use on purpose. Exit code 0 means success, 2
 * refused input or a profile in use, and 1 a report that could not be written.
 */
#include <gtest/gtest.h>

#include "support/ProfileHolder.h"
#include "support/RunGame.h"

namespace {

// `extra` comes last and a repeated option overrides the earlier one, so a test can pass --seconds
// 12 or --seed 4 over the defaults here.
std::string HeadlessArgs(const TempDir& dir, const std::string& profile, const std::string& extra = "") {
  return "--headless --scene NewGamePlay --seconds 5 --seed 3 --profile " + dir.file(profile) + " " + extra;
}

// Matches the full path, not the name. The pointer leads into `report`, so the report must outlive
// it; null means no such object.
const nlohmann::json* FindObject(const nlohmann::json& report, const std::string& path) {
  for (const auto& o : report["objects"]) {
    if (o["path"] == path) return &o;
  }
  return nullptr;
}

TEST(HeadlessRunner, SameArgumentsGiveTheSameReportByteForByte) {
  TempDir dir;
  const std::string script = dir.write("s.json", R"([{"at":3.5,"click":"PauseButton"},{"at":3.8,"click":"Resume_Btn"}])");
  // Long enough for traffic to come.
  const std::string extra = "--seconds 12 --autopilot --pref MoneySocre1=int:49 --script " + script;
  // The runs get separate profiles, so nothing the first one saves can change the second.
  GameRun a = RunGame(HeadlessArgs(dir, "p1", extra), dir.file("a.json"));
  GameRun b = RunGame(HeadlessArgs(dir, "p2", extra), dir.file("b.json"));
  ASSERT_EQ(a.exitCode, 0) << a.output;
  ASSERT_EQ(b.exitCode, 0) << b.output;
  // Without this, two missing reports would count as equal.
  EXPECT_FALSE(a.report.empty());
  // Compared inside EXPECT_TRUE so that a failure does not print both whole reports.
  EXPECT_TRUE(a.report == b.report);

  GameRun other = RunGame(HeadlessArgs(dir, "p3", extra + " --seed 4"), dir.file("c.json"));
  EXPECT_TRUE(a.report != other.report) << "the seed should change where the car glides and traffic comes";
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
  EXPECT_EQ(r["scene"], "NewGamePlay");
  // 5 seconds at 60 frames a second.
  EXPECT_EQ(r["frames"], 300);
  EXPECT_DOUBLE_EQ(r["gameTime"].get<double>(), 5.0);
  EXPECT_EQ(r["camera"]["orthographicSize"], 9.0);
  EXPECT_EQ(r["prefs"]["Current_Language"]["type"], "string");
  EXPECT_EQ(r["prefs"]["Current_Language"]["value"], "Arabic");
  EXPECT_EQ(r["prefs"]["Speed"]["type"], "float");
  EXPECT_EQ(r["scenesLoaded"], nlohmann::json::array({"NewGamePlay"}));
  EXPECT_EQ(r["counters"]["Player"], 1);
  const auto* label = FindObject(r, "GameCanvas/InRunDisplay/DistancePanel/DistanceText");
  // Stops here when the label is absent, since the next line dereferences the pointer.
  ASSERT_NE(label, nullptr);
  EXPECT_EQ((*label)["text"], "4");
  ASSERT_NE(FindObject(r, "PlayerCar"), nullptr);
}

TEST(HeadlessRunner, ScriptClicksWaitForObjectsAndStops) {
  TempDir dir;
  // Pauses by name, resumes once the pause menu is up, pauses again by path.
  const std::string script = dir.write("s.json", R"([
    {"when":"PauseButton","wait":0.5,"click":"PauseButton"},
    {"when":"PauseMenu","wait":0.5,"click":"Resume_Btn"},
    {"click":"NoSuchButton"},
    {"at":2.0,"click":"GameCanvas/PauseButton"},
    {"at":2.2,"stop":false},
    {"at":2.5,"stop":true}
  ])");
  // The click on NoSuchButton must not end the run, and neither must the "stop":false entry, which
  // would leave 132 frames (2.2 x 60).
  GameRun run = RunGame(HeadlessArgs(dir, "p", "--script " + script), dir.file("r.json"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto r = run.json();
  // Frames go on counting while the game is paused: 2.5 x 60 = 150, although game time reaches
  // only about 1.5 s.
  EXPECT_EQ(r["frames"], 150);  // stopped at 2.5 s
  EXPECT_EQ(r["timeScale"], 0.0);  // paused by the last click
  // Paused from 0.5 s to 1 s, then again from 2 s: about 1.5 s driven.
  EXPECT_NEAR(r["gameTime"].get<double>(), 1.5, 0.05);
  // A click whose target never appears is skipped with a warning that names it.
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
  // Valid JSON with an unknown touch word, while the next script is not JSON at all; the two must
  // give different messages.
  const std::string badScript = dir.write("bad.json", R"([{"at":1,"touch":"sideways"}])");
  const std::string notJson = dir.write("nj.json", "{oops");
  // Writes the script into the test's folder and returns the arguments that run it.
  const auto script = [&](const std::string& name, const std::string& text) {
    return "--headless --seconds 1 --script " + dir.write(name, text);
  };
  // Each case pairs arguments with a part of the expected message. /dev/zero never ends, so the
  // size limit has to stop the reading, and the 100000 nested arrays are well-formed JSON refused
  // for depth alone.
  const Case cases[] = {
      {"--headless --seconds 1e18", "--seconds expects a number from 1/60"},
      {"--headless --seconds 1e-9", "--seconds expects a number from 1/60"},
      {"--headless --seconds 1 --pref Speed=float:1e39", "outside the range of a float"},
      {"--headless --seconds 1 --script /dev/zero", "/dev/zero is larger than"},
      {script("deep.json", std::string(100000, '[') + std::string(100000, ']')), "nested deeper than"},
      {script("at.json", R"([{"at":-1,"stop":true}])"), "'at' must be a number from 0"},
      {script("finger.json", R"([{"finger":1e300,"touch":"down"}])"), "'finger' must be a number from 0 to 9"},
      {script("stop.json", R"([{"stop":"yes"}])"), "'stop' must be true or false"},
      {script("swipe.json", R"([{"swipe":"CarScrollView","seconds":1e9}])"), "'seconds' must be a number from 0 to 60"},
      {"--headless --seconds 1 --scene NoSuchScene --profile " + dir.file("p"), "unknown scene 'NoSuchScene'"},
      {"--headless --seconds 1 --script " + badScript, "touch"},
      {"--headless --seconds 1 --script " + notJson, "JSON array"},
      {"--headless --seconds 1 --script " + dir.file("missing.json"), "cannot read"},
      {"--headless", "--seconds"},
  };
  for (const Case& c : cases) {
    // No report path is given, as each of these runs should be refused before it has a report to
    // write.
    GameRun run = RunGame(c.args);
    EXPECT_EQ(run.exitCode, 2) << c.args;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << c.args << "\n" << run.output;
  }
}

TEST(HeadlessRunner, ReportThatCannotBeWrittenIsAnError) {
  TempDir dir;
  const std::string run =
      std::string(TARMACRUSH_BINARY) + " --headless --scene NewGamePlay --seconds 0.1 --profile " + dir.file("p");
  // /dev/full opens normally and fails on writing. The first command sends the report there by
  // option, the second by standard output, where the report goes without --report; the error text
  // must then arrive by another way than standard output.
  for (const std::string& command : {run + " --report /dev/full", "(" + run + " > /dev/full)"}) {
    GameRun full = RunCommand(command);
    const std::string& where = command;
    // 1, not 2: the arguments were fine and the run itself failed.
    EXPECT_EQ(full.exitCode, 1) << where;
    EXPECT_NE(full.output.find("cannot write the report"), std::string::npos) << where << "\n" << full.output;
    EXPECT_NE(full.output.find("No space left on device"), std::string::npos) << full.output;
  }
}

TEST(HeadlessRunner, HelpListsEveryOption) {
  GameRun run = RunGame("--help");
  EXPECT_EQ(run.exitCode, 0);
  for (const char* option : {"--headless", "--scene", "--seconds", "--seed", "--profile", "--language", "--pref",
                             "--autopilot", "--script", "--report", "--screenshot-at", "--set", "--frame-times"}) {
    // Looks only for the option's name, so the help text can be reworded freely.
    EXPECT_NE(run.output.find(option), std::string::npos) << option;
  }
}

TEST(HeadlessRunner, SecondGameOnAProfileInUseIsRefusedAndNoCoinIsLost) {
  TempDir dir;
  const std::string profile = dir.file("p");
  {
    // The holder is a separate process that keeps the profile open. The inner block ends its life
    // before the last run opens the same profile.
    ProfileHolder first(profile, 100);
    ASSERT_GT(first.pid(), 0);
    GameRun second = RunGame(HeadlessArgs(dir, "p", "--pref MoneySocre1=int:5"), dir.file("refused.json"));
    EXPECT_EQ(second.exitCode, 2);
    // The message has to name both the profile and the process holding it.
    EXPECT_NE(second.output.find("profile " + profile + " is in use by process " + std::to_string(first.pid())),
              std::string::npos)
        << second.output;
    // The refused game must not have disturbed the holder, which still ends normally.
    EXPECT_EQ(first.Finish(), 0);
  }
  GameRun later = RunGame(HeadlessArgs(dir, "p"), dir.file("later.json"));
  ASSERT_EQ(later.exitCode, 0) << later.output;
  // 200, not 5: the preset of the refused run must never reach the stored profile.
  EXPECT_EQ(later.json()["prefs"]["MoneySocre1"]["value"], 200);
}

TEST(HeadlessRunner, StoredValuesCarryOverToTheNextRun) {
  TempDir dir;
  ASSERT_EQ(RunGame(HeadlessArgs(dir, "p", "--pref MoneySocre1=int:120"), dir.file("a.json")).exitCode, 0);
  // Same profile but no --pref this time, so the 120 can only come from what the first run stored.
  GameRun second = RunGame(HeadlessArgs(dir, "p"), dir.file("b.json"));
  ASSERT_EQ(second.exitCode, 0) << second.output;
  EXPECT_EQ(second.json()["prefs"]["MoneySocre1"]["value"], 120);
}

}  // namespace

// The launch timer on the real game, drawn offscreen.
#include <gmock/gmock.h>

#include "ToolRefusals.h"
#include "support/RunGame.h"

namespace {

using ::testing::HasSubstr;

// The tool starts the game with fork and execv, which pass the environment on, so the offscreen
// driver set here for the tool reaches the game as well.
GameRun LaunchTimes(const std::string& args) {
  return RunCommand("SDL_VIDEODRIVER=offscreen " + std::string(LAUNCH_TIMES_BINARY) + " " + args);
}

// Two runs make the tool go round its launch loop again and average two middle values for the
// median. The summaries come only after the last launch has succeeded.
TEST(LaunchTimes, TimesEveryLaunchAndGivesTheMedians) {
  const GameRun run = LaunchTimes("--runs 2 --game " + std::string(TARMACRUSH_BINARY));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_THAT(run.output, HasSubstr("launch 2: first frame "));
  EXPECT_THAT(run.output, HasSubstr("after the launch: median "));
  EXPECT_THAT(run.output, HasSubstr("after the program's start: median "));
  EXPECT_THAT(run.output, HasSubstr("over 2 launches"));
}

TEST(LaunchTimes, RefusesWhatItCannotDo) {
  const std::string game = std::string(TARMACRUSH_BINARY);
  // The first five are turned down before anything is launched. The scene case passes those
  // checks, so its message comes from a launch that really failed.
  ExpectRefusalsAndHelp(LaunchTimes,
                        {
                            {"--runs 0", "--runs expects"},
                            {"--runs", "--runs expects"},
                            {"--scene", "--scene expects"},
                            {"--game /nonexistent/tarmacrush", "cannot run /nonexistent/tarmacrush"},
                            {"--what", "unexpected argument '--what'"},
                            {"--game " + game + " --runs 1 --scene Nowhere", "launch 1 failed"},
                        },
                        "median");
}

}  // namespace

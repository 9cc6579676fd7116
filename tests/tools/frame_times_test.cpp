// The frame-time summariser on small records whose figures are known.
#include <gmock/gmock.h>

#include "ToolRefusals.h"
#include "support/RunGame.h"

namespace {

using ::testing::HasSubstr;

// RunCommand merges standard error into the output, so refusals can be matched there too.
GameRun Summarise(const std::string& args) { return RunCommand(std::string(FRAME_TIMES_BINARY) + " " + args); }

TEST(FrameTimes, PrintsNearestRankPercentilesLaunchAndHitches) {
  TempDir dir;
  // 100 frames: work 1..100 ms, one every 1/60 s after a launch of 0.125 s,
  // except a 0.5 s stall before the last.
  std::string text;
  double at = 0.125;
  for (int i = 1; i <= 100; ++i) {
    text += std::to_string(i) + " " + std::to_string(at) + "\n";
    // The step added after frame 99 separates it from frame 100, giving the 500 ms gap; the others
    // are about 16.7 ms.
    at += i == 99 ? 0.5 : 1.0 / 60;
  }
  const GameRun run = Summarise(dir.write("f.txt", text));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // With work of 1 to 100 ms, nearest rank makes p50 the 50th value and p99 the 99th. Frames 21 to
  // 100 exceed 20 ms, which is 80.
  for (const char* line : {"frames 100\n", "first frame presented at 125.0 ms\n", "work p50 50.00 ms\n",
                           "work p99 99.00 ms\n", "work max 100.00 ms\n", "longest gap between frames 500.0 ms\n",
                           "frames over 20 ms: 80\n"}) {
    EXPECT_THAT(run.output, HasSubstr(line));
  }
  // Only 96 to 100 count, as the limit itself is not over.
  EXPECT_THAT(Summarise("--over 95 " + dir.file("f.txt")).output, HasSubstr("frames over 95 ms: 5\n"));
}

TEST(FrameTimes, RefusesWhatItCannotRead) {
  TempDir dir;
  // The files are written while this table is built. The last case names a readable file, so only
  // the negative limit can be refused.
  ExpectRefusalsAndHelp(Summarise,
                        {
                            {"", "no file given"},
                            {dir.file("missing.txt"), "cannot read"},
                            {dir.write("empty.txt", ""), "holds no frames"},
                            {dir.write("bad.txt", "1.0 0.5\nabc 0.6\n"), "bad.txt:2: expected"},
                            {dir.write("extra.txt", "1.0 0.5 7\n"), "extra.txt:1: expected"},
                            {"--over -3 " + dir.write("ok.txt", "1 1\n"), "--over expects"},
                        },
                        "p99");
}

}  // namespace

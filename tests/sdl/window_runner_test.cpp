// The game window run as a player starts it, drawn offscreen.
#include <SDL.h>
#include <SDL_image.h>

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "SdlEnvironment.h"
#include "support/RunGame.h"

namespace {

using ::testing::HasSubstr;

// Runs the built game as a child process through the shell and judges it by its exit code, its
// output and the files it leaves. Each test gets its own temporary folder, so profiles and
// pictures of one run never reach another.
class WindowRunnerTest : public SdlTest {
 protected:
  // Started in `cwd` (where numbered screenshots land), with a profile of its own.
  GameRun RunWindow(const std::string& args, const TempDir* cwd = nullptr) {
    // Without `cwd` the command runs in the fixture's own folder. The profile goes to that folder
    // in either case, so a test that checks `cwd` finds no profile among the pictures.
    const std::string folder = (cwd ? cwd : &dir)->path().string();
    // Folder and profile are quoted, but `args` goes in as it is so that the shell splits it into
    // options; a path inside it must hold no spaces. Standard input is empty, so the game cannot
    // wait on the terminal.
    return RunCommand("cd '" + folder + "' && " + TARMACRUSH_BINARY + " --profile '" + dir.file("profile") + "' " +
                      args + " </dev/null");
  }
  static std::pair<int, int> PngSize(const std::string& file) {
    SDL_Surface* s = IMG_Load(file.c_str());
    // A missing or unreadable picture gives 0x0, which fails the size comparison instead of
    // crashing the test.
    if (!s) return {0, 0};
    std::pair<int, int> size{s->w, s->h};
    SDL_FreeSurface(s);
    return size;
  }

  TempDir dir;
};

TEST_F(WindowRunnerTest, ScreenshotAtATimeSavesThePortraitWindowAndQuits) {
  const std::string shot = dir.file("shot.png");
  const GameRun run = RunWindow("--scene NewGamePlay --screenshot-at 0.3 " + shot);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(PngSize(shot), std::make_pair(540, 960));
  EXPECT_THAT(run.output, HasSubstr("Window 540x960"));
}

TEST_F(WindowRunnerTest, RunEndingBeforeTheScreenshotTimeIsAnError) {
  const std::string shot = dir.file("late.png");
  // The run ends after 0.2 seconds, long before the picture is due at 30, so the exit code has to
  // report the picture that was never taken.
  const GameRun run = RunWindow("--scene NewGamePlay --seconds 0.2 --screenshot-at 30 " + shot);
  EXPECT_NE(run.exitCode, 0);
  EXPECT_THAT(run.output, HasSubstr("before the screenshot time"));
  EXPECT_FALSE(std::filesystem::exists(shot));
}

TEST_F(WindowRunnerTest, ScreenshotKeySavesNumberedPicturesInTheCurrentFolder) {
  TempDir cwd;
  // Two presses of F12, then a stop at 0.4 seconds, well inside the limit of 5. The numbers start
  // at 1, so a third file would mean that a press counted twice.
  const std::string script = cwd.write("keys.json", R"([{"at":0.1,"key":"F12"},{"at":0.3,"key":"F12"},{"at":0.4,"stop":true}])");
  const GameRun run = RunWindow("--scene NewGamePlay --seconds 5 --script " + script, &cwd);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(PngSize(cwd.file("screenshot-1.png")), std::make_pair(540, 960));
  EXPECT_EQ(PngSize(cwd.file("screenshot-2.png")), std::make_pair(540, 960));
  EXPECT_FALSE(std::filesystem::exists(cwd.file("screenshot-3.png")));
}

TEST_F(WindowRunnerTest, FrameTimesRecordEveryPresentedFrameForTheSummariser) {
  const std::string times = dir.file("frames.txt");
  const GameRun run = RunWindow("--scene NewGamePlay --seconds 0.5 --frame-times " + times);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::ifstream in(times);
  std::vector<std::pair<double, double>> frames;
  // Each frame is a pair of numbers; a lone number at the end stops the loop and is not counted.
  for (double work, presented; in >> work >> presented;) frames.emplace_back(work, presented);
  // A loaded machine may draw only a few frames in half a second; the order of a handful is what counts.
  ASSERT_GE(frames.size(), 3u);
  for (size_t i = 0; i < frames.size(); ++i) {
    EXPECT_GE(frames[i].first, 0);
    EXPECT_GT(frames[i].second, 0);
    if (i > 0) {
      // Presentation times must strictly rise; two equal ones would mean that a frame was recorded
      // twice or that the clock stood still.
      EXPECT_GT(frames[i].second, frames[i - 1].second) << "frame " << i;
    }
  }
  const GameRun summary = RunCommand(std::string(FRAME_TIMES_BINARY) + " " + times);
  ASSERT_EQ(summary.exitCode, 0) << summary.output;
  // The summariser must count as many frames as were parsed here, which ties the format the game
  // writes to the one the tool reads.
  EXPECT_THAT(summary.output, HasSubstr("frames " + std::to_string(frames.size())));
}

TEST_F(WindowRunnerTest, UnwritableFrameTimesFileIsRefused) {
  // The parent folders do not exist, so the file cannot be created. Exit code 2 is what these
  // tests expect for each start that is refused because of its options.
  const GameRun run = RunWindow("--scene NewGamePlay --seconds 1 --frame-times " + dir.file("no/such/folder/f.txt"));
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_THAT(run.output, HasSubstr("frame times"));
}

TEST_F(WindowRunnerTest, UnknownSceneIsRefusedWithTheSceneList) {
  const GameRun run = RunWindow("--scene NoSuchScene --seconds 1");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_THAT(run.output, HasSubstr("unknown scene 'NoSuchScene'"));
  // A real scene's name in the output shows that the list was printed, not just the complaint.
  EXPECT_THAT(run.output, HasSubstr("NewGamePlay"));
}

TEST_F(WindowRunnerTest, BrokenScriptIsRefusedBeforeTheWindowOpens) {
  const std::string script = dir.write("bad.json", "{not json");
  const GameRun run = RunWindow("--scene NewGamePlay --seconds 1 --script " + script);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_THAT(run.output, HasSubstr("script"));
}

// The window lives in a module beside the executable; a headless run needs
// none of it, and a window without it is refused by name.
TEST_F(WindowRunnerTest, WithoutItsWindowModuleTheGameRunsHeadlessAndRefusesAWindow) {
  // Only the executable is copied here, so a search beside it finds no window module.
  TempDir alone;
  std::filesystem::copy_file(TARMACRUSH_BINARY, alone.file("tarmacrush"));
  // `add` sets the owner's execute bit and keeps the other permissions of the copy.
  std::filesystem::permissions(alone.file("tarmacrush"), std::filesystem::perms::owner_exec,
                               std::filesystem::perm_options::add);
  const std::string game = alone.file("tarmacrush") + " --profile '" + dir.file("profile") + "' --scene NewGamePlay ";
  const GameRun headless = RunCommand(game + "--headless --seconds 0.5 --report " + dir.file("report.json"));
  EXPECT_EQ(headless.exitCode, 0) << headless.output;
  // The same command without --headless asks for a window, so the two outcomes differ by that
  // option and not by the scene or profile.
  const GameRun window = RunCommand(game + "--seconds 0.5 </dev/null");
  EXPECT_EQ(window.exitCode, 2);
  EXPECT_THAT(window.output, HasSubstr("cannot open the window"));
  EXPECT_THAT(window.output, HasSubstr("tarmacrush-window.so"));
}

}  // namespace

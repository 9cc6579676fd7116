// Launches the game window several times and reports how long each took to
// present its first frame: from the launch, as the tool watches the game's
// --frame-times record appear, and from the program's own start, as the
// record says (that leaves out loading the program and its libraries).
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage = R"(Usage: launch_times [--runs N] [--scene NAME] [--fresh] [--game PATH] [-- ARGS...]

Starts the game window N times (default 7), each for one second, and
prints for every launch when its first frame was presented: milliseconds
since the launch, and since the program's own start as the game's
--frame-times record gives it (without loading the program and its
libraries); then the median and the worst of each.

  --runs N      how many launches (default 7)
  --scene NAME  the scene to start in (default: the start scene)
  --fresh       each launch gets an empty profile and picture cache (a first
                launch of a new installation); by default one profile and one
                cache are shared, so every launch but the first is a later one
  --game PATH   the game program (default: tarmacrush beside this tool's
                build folder)
  -- ARGS...    more arguments for the game
  -h, --help    show this help

Without a display set, the window is drawn offscreen (SDL_VIDEODRIVER).
)";

// Returns the exit code, so that main can report a problem and leave in one statement.
int Fail(const std::string& message) {
  std::fprintf(stderr, "launch_times: %s\n", message.c_str());
  return 2;
}

// The first frame's moment in milliseconds, or a negative number.
double FirstFrameMs(const fs::path& record) {
  std::ifstream in(record);
  double work = 0, presented = 0;
  // The first number is read only to reach the second, which is in seconds: 0.25 becomes 250 ms. A
  // missing, empty or malformed record gives -1.
  if (!(in >> work >> presented)) return -1;
  return presented * 1000;
}

// Runs the game with `args`, its output dropped; true when it ended well.
// `firstFrameMs` is when the record's first line appeared after the launch,
// or negative.
bool Launch(const std::vector<std::string>& args, const fs::path& folder, const fs::path& record,
            double& firstFrameMs) {
  std::error_code ec;
  // Launches that share a folder also share the record's path. A line left from the launch before
  // would be taken at once for this one's first frame.
  fs::remove(record, ec);
  // Taken before the fork, so the measured time includes creating the process and loading the
  // game.
  const auto launched = std::chrono::steady_clock::now();
  std::fflush(stdout);  // or the child prints it again
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    const fs::path cache = folder / "cache";
    // Set in the child only, and over any value already there, so the game's cache stays in the
    // work folder.
    setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::freopen("/dev/null", "w", stdout);
    // Opening with "w" empties the log, so in a shared folder it holds the latest launch only.
    std::freopen((folder / "game.log").c_str(), "w", stderr);
    // execv wants an array ended by a null pointer. The pointers borrow the strings in args, which
    // stay alive until the program is replaced.
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only when execv fails. The non-zero status makes the parent return false, and _exit
    // leaves the stdio buffers copied from the parent unflushed.
    _exit(127);
  }
  // The game writes its first line out at once: watched every half a
  // millisecond, its moment is known to about that.
  firstFrameMs = -1;
  int status = 0;
  while (true) {
    // Until the line is seen, WNOHANG returns 0 for a running game and the loop goes on polling.
    // Afterwards the call blocks until the game ends; an interrupted wait is tried again.
    const pid_t ended = waitpid(pid, &status, firstFrameMs < 0 ? WNOHANG : 0);
    if (ended == pid) break;
    if (ended < 0 && errno != EINTR) return false;
    if (firstFrameMs < 0) {
      std::ifstream in(record);
      std::string line;
      // Reaching the end of the file means the newline is not there yet, so a half-written line
      // does not count.
      if (std::getline(in, line) && !in.eof()) {
        firstFrameMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - launched).count();
      } else {
        usleep(500);
      }
    }
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Takes its own copy to sort and needs at least one time. For 10, 20 and 60 the median is the
// element at index 1, 20; for 10 and 30 it is their mean, also 20.
void PrintSummary(const char* since, std::vector<double> times) {
  std::sort(times.begin(), times.end());
  const size_t n = times.size();
  const double median = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
  std::printf("%s: median %.1f ms, worst %.1f ms over %zu launches\n", since, median, times.back(), n);
}

// The link in /proc names the real executable however the tool was started; argv[0] is the
// fallback. A tool at /b/tools/launch_times gives /b/src/tarmacrush.
fs::path DefaultGame(const char* self) {
  std::error_code ec;
  const fs::path me = fs::canonical("/proc/self/exe", ec);
  const fs::path base = ec ? fs::path(self).parent_path() : me.parent_path();
  return base.parent_path() / "src" / "tarmacrush";
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 7;
  std::string scene;
  bool fresh = false;
  fs::path game = DefaultGame(argv[0]);
  std::vector<std::string> extra;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Moves i onto the value, so the loop does not then read it as an option. Returns null when
    // nothing follows.
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (a == "-h" || a == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (a == "--runs") {
      const char* v = value();
      char* end = nullptr;
      runs = v ? static_cast<int>(std::strtol(v, &end, 10)) : 0;
      // A character left at end refuses input such as "5x"; an empty value parses as 0 and fails
      // the range.
      if (!v || *end || runs < 1 || runs > 1000) return Fail("--runs expects a number from 1 to 1000");
    } else if (a == "--scene") {
      const char* v = value();
      if (!v) return Fail("--scene expects a scene name");
      scene = v;
    } else if (a == "--fresh") {
      fresh = true;
    } else if (a == "--game") {
      const char* v = value();
      if (!v) return Fail("--game expects the game program's path");
      game = v;
    } else if (a == "--") {
      extra.assign(argv + i + 1, argv + argc);
      break;
    } else {
      return Fail("unexpected argument '" + a + "'\n\n" + kUsage);
    }
  }
  // Checked before the work folder is made, so a wrong path leaves nothing behind in /tmp.
  if (access(game.c_str(), X_OK) != 0) return Fail("cannot run " + game.string() + ": " + std::strerror(errno));

  char pattern[] = "/tmp/launch_times.XXXXXX";
  // mkdtemp writes the chosen name over the X's, which is why pattern is a writable array.
  if (!mkdtemp(pattern)) return Fail(std::string("cannot make a work folder: ") + std::strerror(errno));
  const fs::path work = pattern;
  std::vector<double> sinceLaunch, sinceStart;
  std::string failure;
  for (int run = 0; run < runs && failure.empty(); ++run) {
    // Profile, cache, record and log all live under this folder, so choosing it decides whether a
    // launch finds what earlier ones left.
    const fs::path folder = fresh ? work / ("launch" + std::to_string(run)) : work / "shared";
    fs::create_directories(folder);
    const fs::path record = folder / "frames.txt";
    std::vector<std::string> args{game.string(), "--profile", (folder / "profile").string(), "--seconds", "1",
                                  "--frame-times", record.string()};
    if (!scene.empty()) args.insert(args.end(), {"--scene", scene});
    args.insert(args.end(), extra.begin(), extra.end());
    double launchMs = -1;
    const bool ended = Launch(args, folder, record, launchMs);
    // Read once Launch has waited for the game to end. Both times must be present and the exit
    // clean for a launch to count.
    const double startMs = FirstFrameMs(record);
    if (!ended || launchMs < 0 || startMs < 0) {
      failure = "launch " + std::to_string(run + 1) + " failed; its output: " + (folder / "game.log").string();
      break;
    }
    sinceLaunch.push_back(launchMs);
    sinceStart.push_back(startMs);
    std::printf("launch %d: first frame %.1f ms after the launch, %.1f ms after the program's start\n", run + 1,
                launchMs, startMs);
  }
  // Returns before the work folder is removed, so the log named in the message can still be read.
  if (!failure.empty()) return Fail(failure);
  std::error_code ec;
  fs::remove_all(work, ec);
  PrintSummary("after the launch", sinceLaunch);
  PrintSummary("after the program's start", sinceStart);
  return 0;
}

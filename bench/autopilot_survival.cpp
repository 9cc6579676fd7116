// How long the demo driver survives a run, over many seeds: each seed plays
// "NewGamePlay" in its own game process on a fresh profile, and the tool
// prints how far every run got before its first stop and the median.
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

// Runs the game binary through the shell, one seed after another, and turns the JSON report of
// each run into one number of seconds. Survive handles a run from its temporary folder to the
// parsed result; main checks the options, collects the results in seed order, then sorts them for
// the median. A negative result ends the whole bench with exit code 1 and no median, while a bad
// option ends it with 2 before a game starts.
constexpr const char* kUsage =
    "Usage: autopilot_survival [--seeds N] [--limit SECONDS]\n"
    "Plays the run headless with the demo driver once per seed (1..N, default\n"
    "20), each in a fresh game process and profile, until the limit (default\n"
    "300 s), and prints the game time each run drove before its first stop\n"
    "(the stored distance) and the median.\n";

// Seconds of game time driven before the run first stopped; the limit when
// it never did.
double Survive(int seed, double limit) {
  // mkdtemp overwrites the X's in place, so this has to be a writable array, not a pointer to a
  // literal.
  char folder[] = "/tmp/tarmacrush-survival-XXXXXX";
  if (!mkdtemp(folder)) return 0;
  const std::string report = std::string(folder) + "/report.json";
  const std::string command = std::string(TARMACRUSH_BINARY) + " --headless --scene NewGamePlay --autopilot" +
                              " --seed " + std::to_string(seed) + " --seconds " + std::to_string(limit) +
                              " --profile " + folder + "/profile --report " + report;
  // Stays -1 when the game exits with an error or its report is not valid JSON; main takes that as
  // a failed run.
  double survived = -1;
  if (std::system(command.c_str()) == 0) {
    std::ifstream in(report);
    std::stringstream text;
    text << in.rdbuf();
    // The false turns exceptions off: bad JSON comes back as a discarded value, tested below.
    const auto r = nlohmann::json::parse(text.str(), nullptr, false);
    if (!r.is_discarded()) {
      const auto& prefs = r["prefs"];
      const bool stopped = prefs.contains("IsGameOverHappened") && prefs["IsGameOverHappened"]["value"] == "true";
      survived = stopped && prefs.contains("Distancetraveled") ? prefs["Distancetraveled"]["value"].get<double>()
                                                              : r["gameTime"].get<double>();
    }
  }
  std::filesystem::remove_all(folder);
  return survived;
}

}  // namespace

int main(int argc, char** argv) {
  int seeds = 20;
  double limit = 300;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "-h" || a == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if ((a == "--seeds" || a == "--limit") && i + 1 < argc) {
      // atof gives 0 for text that is no number, so the check below refuses "abc" just as it
      // refuses 0.
      const double v = std::atof(argv[++i]);
      if (v <= 0) {
        std::fprintf(stderr, "autopilot_survival: %s needs a positive number\n\n%s", a.c_str(), kUsage);
        return 2;
      }
      if (a == "--seeds") {
        seeds = static_cast<int>(v);
      } else {
        limit = v;
      }
      continue;
    }
    std::fprintf(stderr, "autopilot_survival: unknown option '%s'\n\n%s", a.c_str(), kUsage);
    return 2;
  }

  std::vector<double> times;
  for (int seed = 1; seed <= seeds; ++seed) {
    const double t = Survive(seed, limit);
    if (t < 0) {
      std::fprintf(stderr, "autopilot_survival: the run of seed %d failed\n", seed);
      return 1;
    }
    times.push_back(t);
    std::printf("seed %2d  %7.1f s\n", seed, t);
  }
  std::sort(times.begin(), times.end());
  const size_t n = times.size();
  // With 20 seeds this averages times[9] and times[10]; with 5 it takes times[2].
  const double median = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
  std::printf("median   %7.1f s of game time over %zu seeds\n", median, n);
  return 0;
}

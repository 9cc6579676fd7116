// How long the demo driver survives a run, over many seeds: each seed plays
// "NewGamePlay" on a fresh in-memory profile until the run first stops (a
// crash) or the time limit, and the tool prints every run and the median of
// the game time driven.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameBoot.h"
#include "platform/loop/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/time/Time.h"
#include "prefs/Keys.h"

using namespace engine;

namespace {

constexpr const char* kUsage =
    "Usage: autopilot_survival [--seeds N] [--limit SECONDS]\n"
    "Plays the run with the demo driver once per seed (1..N, default 20) on a\n"
    "fresh profile, until its first crash or the limit (default 300 s of game\n"
    "time), and prints each run's game time and the median.\n";

// Starts the game as `tarmacrush --headless --autopilot --seed N` does, on a
// fresh profile in a temporary folder.
double Survive(uint64_t seed, double limit) {
  char folder[] = "/tmp/tarmacrush-survival-XXXXXX";
  if (!mkdtemp(folder)) return 0;
  app::Options options;
  options.headless = true;
  options.scene = "NewGamePlay";
  options.seed = seed;
  options.autopilot = true;
  options.profile = folder;
  std::string error;
  double survived = 0;
  if (app::Boot(options, error)) {
    while (Time::time() < limit) {
      Engine::Frame(1.0f / 60);
      if (PlayerPrefs::GetString(prefs::keys::IsGameOverHappened) == "true") break;
    }
    survived = Time::time();
  } else {
    std::fprintf(stderr, "autopilot_survival: %s\n", error.c_str());
  }
  Engine::ClearHooks();
  app::Shutdown();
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
    times.push_back(Survive(static_cast<uint64_t>(seed), limit));
    std::printf("seed %2d  %7.1f s\n", seed, times.back());
  }
  std::sort(times.begin(), times.end());
  const size_t n = times.size();
  const double median = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
  std::printf("median   %7.1f s of game time over %zu seeds\n", median, n);
  return 0;
}

#pragma once
// The game's command line (window and headless runs share it).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The run lengths the command line and scripts accept: from one frame to a
// week.
constexpr double kMinSeconds = 1 / 60.0;
constexpr double kMaxSeconds = 7 * 24 * 3600.0;

struct PrefPreset {
  enum class Type { String, Int, Float } type;
  std::string key;
  std::string stringValue;
  int intValue = 0;
  float floatValue = 0;
};

struct Options {
  bool help = false;
  bool headless = false;
  std::string scene;           // empty: the game's start scene
  double seconds = 0;          // 0: until quit (window only)
  std::optional<uint64_t> seed;
  std::string profile;         // empty: the per-user data folder
  std::string language;        // "en", "ar" or empty for the environment
  std::vector<PrefPreset> prefs;
  std::vector<std::pair<std::string, std::string>> settings;
  bool autopilot = false;
  bool realtime = false;       // headless: frames paced to the wall clock
  std::string script;
  std::string report;
  std::optional<double> screenshotAt;
  std::string screenshotFile;
  std::string frameTimes;      // window: one line per frame, see window/WindowRunner.h
};

// Parses argv; on a mistake returns nothing and sets `error`.
std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
std::string Usage();
// Parses one KEY=TYPE:VALUE preset.
std::optional<PrefPreset> ParsePrefPreset(const std::string& text, std::string& error);

}  // namespace app

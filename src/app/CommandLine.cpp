/*
 * Turns the argument list into an Options value, or into an error text at the first mistake.
 * ParseCommandLine walks the arguments once from left to right, passing numbers to ParseDouble and
 * ParseInt and presets to ParsePrefPreset, all of which insist that the whole text is used. Rules
 * that involve more than one option are checked after the walk, so the order of options does not
 * matter to them.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace app {

namespace {
// Accepts the text only if strtod uses all of it: "1.5x" stops at the x and fails, "1e999"
// overflows and sets errno, and "inf" or "nan" fail isfinite. out may be overwritten even when the
// result is false.
bool ParseDouble(const std::string& s, double& out) {
  // Needed because strtod on an empty string stops at its terminating zero, which would pass the
  // check below as a valid 0.
  if (s.empty()) return false;
  char* end = nullptr;
  // strtod sets errno on a range error but does not clear it on success, so a leftover value would
  // fail a good number.
  errno = 0;
  out = std::strtod(s.c_str(), &end);
  return errno == 0 && end && *end == '\0' && std::isfinite(out);
}

// Works like ParseDouble, in base 10 only: "010" is ten, and "0x10" fails at the x.
bool ParseInt(const std::string& s, long long& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtoll(s.c_str(), &end, 10);
  return errno == 0 && end && *end == '\0';
}
}  // namespace

// The options and defaults here are written by hand, so a new branch in ParseCommandLine needs its
// own line in this text.
std::string Usage() {
  return R"(Usage: tarmacrush [options]

Plays Tarmacrush in a window, or runs it without one for tests and tools.

  --headless                 run without window or sound, at fixed 1/60 s frames
  --scene NAME               scene to start in (default: the start scene)
  --seconds S                quit after S seconds of real (unscaled) time;
                             required with --headless
  --seed N                   seed of the random numbers (default: 1 headless,
                             the clock in the window)
  --profile DIR              folder of the preferences store
                             (default: $XDG_DATA_HOME/tarmacrush)
  --language en|ar           the phone's system language
  --pref KEY=TYPE:VALUE      preset a stored value before the start; TYPE is
                             string, int or float (repeatable)
  --set KEY=VALUE            override a setting of assets/settings.json
                             (repeatable)
  --autopilot                let the demo driver steer the player's car (and
                             press through the online lobbies)
  --realtime                 headless: pace the frames to the wall clock, for
                             runs that talk to servers in step with them
  --script FILE.json         run a scenario script
  --report FILE.json         write the run report there (headless: default
                             standard output)
  --screenshot-at S FILE     save a PNG of the window at S seconds and quit
  --frame-times FILE         window: write one line per frame, its work in
                             milliseconds and the second it was presented
                             (tools/frame_times summarises the file)
  -h, --help                 show this help
)";
}

std::optional<PrefPreset> ParsePrefPreset(const std::string& text, std::string& error) {
  const size_t eq = text.find('=');
  // The search starts at the equals sign, so a key may contain a colon and a value may contain
  // both signs: "a:b=string:x:y" gives key "a:b", type "string" and value "x:y".
  const size_t colon = eq == std::string::npos ? std::string::npos : text.find(':', eq);
  if (eq == std::string::npos || eq == 0 || colon == std::string::npos) {
    error = "--pref expects KEY=TYPE:VALUE, got '" + text + "'";
    return std::nullopt;
  }
  PrefPreset p;
  p.key = text.substr(0, eq);
  const std::string type = text.substr(eq + 1, colon - eq - 1);
  const std::string value = text.substr(colon + 1);
  if (type == "string") {
    p.type = PrefPreset::Type::String;
    p.stringValue = value;
  } else if (type == "int") {
    long long v;
    // Parsed as long long first so that the range can be tested before narrowing: 3000000000
    // parses but is above 2147483647 and is refused.
    if (!ParseInt(value, v) || v < INT32_MIN || v > INT32_MAX) {
      error = "--pref " + p.key + ": '" + value + "' is not a 32-bit int";
      return std::nullopt;
    }
    p.type = PrefPreset::Type::Int;
    p.intValue = static_cast<int>(v);
  } else if (type == "float") {
    double v;
    if (!ParseDouble(value, v)) {
      error = "--pref " + p.key + ": '" + value + "' is not a number";
      return std::nullopt;
    }
    // Must come before the cast, since converting a double beyond the float range is undefined.
    // 1e39 is a fine double but is refused here.
    if (std::fabs(v) > std::numeric_limits<float>::max()) {
      error = "--pref " + p.key + ": '" + value + "' is outside the range of a float";
      return std::nullopt;
    }
    p.type = PrefPreset::Type::Float;
    p.floatValue = static_cast<float>(v);
  } else {
    error = "--pref " + p.key + ": type must be string, int or float, got '" + type + "'";
    return std::nullopt;
  }
  return p;
}

// args must not include the program name, as the first entry is already read as an option. When an
// option is repeated the last value wins, except that --pref and --set collect all of theirs in
// order.
std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i onto the value, so the loop's own step then passes it. Whatever follows is taken,
    // even if it looks like an option: "--scene --headless" asks for a scene called "--headless".
    auto value = [&](const char* what) -> const std::string* {
      if (i + 1 >= args.size()) {
        error = a + " needs " + what;
        return nullptr;
      }
      return &args[++i];
    };
    if (a == "-h" || a == "--help") {
      // Parsing goes on, so a mistake elsewhere on the line is still reported as an error.
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--autopilot") {
      o.autopilot = true;
    } else if (a == "--realtime") {
      o.realtime = true;
    } else if (a == "--scene") {
      auto v = value("a scene name");
      if (!v) return std::nullopt;
      o.scene = *v;
    } else if (a == "--seconds") {
      auto v = value("a number of seconds");
      if (!v) return std::nullopt;
      // Zero is refused, which lets o.seconds == 0 mean "not given" in the check at the end. The
      // upper limit is 604800.
      if (!ParseDouble(*v, o.seconds) || o.seconds < kMinSeconds || o.seconds > kMaxSeconds) {
        error = "--seconds expects a number from 1/60 (one frame) to " + std::to_string(int(kMaxSeconds)) +
                " (a week), got '" + *v + "'";
        return std::nullopt;
      }
    } else if (a == "--seed") {
      auto v = value("a number");
      if (!v) return std::nullopt;
      long long s;
      // A negative number has to be stopped before the cast, which would turn -1 into the largest
      // uint64_t.
      if (!ParseInt(*v, s) || s < 0) {
        error = "--seed expects a non-negative integer, got '" + *v + "'";
        return std::nullopt;
      }
      o.seed = static_cast<uint64_t>(s);
    } else if (a == "--profile") {
      auto v = value("a folder");
      if (!v) return std::nullopt;
      o.profile = *v;
    } else if (a == "--language") {
      auto v = value("en or ar");
      if (!v) return std::nullopt;
      if (*v != "en" && *v != "ar") {
        error = "--language expects en or ar, got '" + *v + "'";
        return std::nullopt;
      }
      o.language = *v;
    } else if (a == "--pref") {
      auto v = value("KEY=TYPE:VALUE");
      if (!v) return std::nullopt;
      auto p = ParsePrefPreset(*v, error);
      // ParsePrefPreset has already filled in error.
      if (!p) return std::nullopt;
      o.prefs.push_back(*p);
    } else if (a == "--set") {
      auto v = value("KEY=VALUE");
      if (!v) return std::nullopt;
      // Splits at the first equals sign: "a=b=c" sets a to "b=c", and "a=" sets it to an empty
      // value.
      const size_t eq = v->find('=');
      if (eq == std::string::npos || eq == 0) {
        error = "--set expects KEY=VALUE, got '" + *v + "'";
        return std::nullopt;
      }
      o.settings.emplace_back(v->substr(0, eq), v->substr(eq + 1));
    } else if (a == "--script") {
      auto v = value("a file");
      if (!v) return std::nullopt;
      o.script = *v;
    } else if (a == "--report") {
      auto v = value("a file");
      if (!v) return std::nullopt;
      o.report = *v;
    } else if (a == "--frame-times") {
      auto v = value("a file");
      if (!v) return std::nullopt;
      o.frameTimes = *v;
    } else if (a == "--screenshot-at") {
      // This option takes two values, so it reads them by index instead of through the lambda and
      // moves i past both at the end.
      if (i + 2 >= args.size()) {
        error = "--screenshot-at needs SECONDS and FILE";
        return std::nullopt;
      }
      double t;
      if (!ParseDouble(args[i + 1], t) || t < 0 || t > kMaxSeconds) {
        error = "--screenshot-at expects a time from 0 to " + std::to_string(int(kMaxSeconds)) + " seconds, got '" +
                args[i + 1] + "'";
        return std::nullopt;
      }
      o.screenshotAt = t;
      o.screenshotFile = args[i + 2];
      i += 2;
    } else {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
  }
  // Checked after the loop because --seconds may come after --headless. Asking for help lifts the
  // requirement.
  if (o.headless && o.seconds <= 0 && !o.help) {
    error = "--headless needs --seconds S";
    return std::nullopt;
  }
  return o;
}

}  // namespace app

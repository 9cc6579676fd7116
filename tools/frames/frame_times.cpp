// Summarises a window run's frame-time record (tarmacrush --frame-times).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Parses the arguments, reads the whole record into memory, then gathers the figures in one pass
// and prints them. Gaps need the frames in file order while percentiles need sorted values, so the
// work times are copied into a vector of their own. Bad arguments or a bad line end the run
// through Fail before any figure is printed.
constexpr const char* kUsage = R"(Usage: frame_times [--over MS] FILE

Summarises the frame times the game wrote with --frame-times FILE (one line
per frame: its work in milliseconds, then the second it was presented since
the process started). Prints the number of frames, the launch time (the
first frame's presentation), the work's p50, p99 and maximum, the longest
gap between two presented frames, and how many frames worked longer than
--over MS (default 20).

  --over MS    the work time counted as a hitch (default 20)
  -h, --help   show this help
)";

struct Frame {
  double workMs;
  double presentedSeconds;
};

// The nearest-rank percentile of sorted values: the smallest value with at
// least p percent of the values at or below it.
double Percentile(const std::vector<double>& sorted, double p) {
  // For 3 values p50 gives ceil(1.5) = 2, the second smallest. The clamp lifts rank 0, which p = 0
  // gives, to 1. The vector must not be empty; main refuses a record without frames before calling
  // this.
  const size_t rank = static_cast<size_t>(std::ceil(p / 100 * static_cast<double>(sorted.size())));
  return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "frame_times: %s\n", message.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string path;
  double overMs = 20;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "-h" || a == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (a == "--over") {
      char* end = nullptr;
      // The comma operator stores the number and sets end before the checks read them. *end
      // rejects trailing text such as 20ms, and !(overMs > 0) also rejects NaN, which overMs <= 0
      // would let through.
      if (i + 1 >= argc || (overMs = std::strtod(argv[++i], &end), !end || *end || !(overMs > 0))) {
        return Fail("--over expects a positive number of milliseconds");
      }
    } else if (path.empty() && !a.starts_with("-")) {
      path = a;
    } else {
      return Fail("unexpected argument '" + a + "'\n\n" + kUsage);
    }
  }
  if (path.empty()) return Fail(std::string("no file given\n\n") + kUsage);

  std::ifstream in(path);
  if (!in) return Fail("cannot read " + path + ": " + std::strerror(errno));
  std::vector<Frame> frames;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    // Blank lines are skipped but still counted, so the number in an error matches the line in the
    // file.
    if (line.empty()) continue;
    std::istringstream fields(line);
    Frame f{};
    std::string rest;
    // Reading a third field must fail: if it succeeds, the line holds too much and is refused.
    if (!(fields >> f.workMs >> f.presentedSeconds) || (fields >> rest) || !std::isfinite(f.workMs) ||
        !std::isfinite(f.presentedSeconds) || f.workMs < 0) {
      return Fail(path + ":" + std::to_string(number) + ": expected 'WORK_MS PRESENTED_S', got '" + line + "'");
    }
    frames.push_back(f);
  }
  if (frames.empty()) return Fail(path + " holds no frames");

  std::vector<double> work;
  double longestGap = 0;
  int hitches = 0;
  for (size_t i = 0; i < frames.size(); ++i) {
    work.push_back(frames[i].workMs);
    if (frames[i].workMs > overMs) ++hitches;
    // A single frame has no predecessor, so the gap stays 0.
    if (i > 0) longestGap = std::max(longestGap, frames[i].presentedSeconds - frames[i - 1].presentedSeconds);
  }
  std::sort(work.begin(), work.end());
  std::printf("frames %zu\n", frames.size());
  std::printf("first frame presented at %.1f ms\n", frames.front().presentedSeconds * 1000);
  std::printf("work p50 %.2f ms\n", Percentile(work, 50));
  std::printf("work p99 %.2f ms\n", Percentile(work, 99));
  std::printf("work max %.2f ms\n", work.back());
  std::printf("longest gap between frames %.1f ms\n", longestGap * 1000);
  std::printf("frames over %g ms: %d\n", overMs, hitches);
  return 0;
}

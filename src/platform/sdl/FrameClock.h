#pragma once
// The window's real-time clock between frames, and the end of SDL.
#include <cstdint>

namespace engine::sdl {

class FrameClock {
 public:
  FrameClock();
  // Seconds since the previous lap (or since the clock was made).
  double Lap();
  // Sleeps until `seconds` have passed since the last lap.
  void SleepUntilSinceLap(double seconds) const;

 private:
  double SecondsSince(uint64_t ticks) const;
  double ticksPerSecond_;
  uint64_t lastLap_;
};

// Shuts SDL down when it goes out of scope (after every window and device).
struct SdlShutdown {
  SdlShutdown() = default;
  SdlShutdown(const SdlShutdown&) = delete;
  SdlShutdown& operator=(const SdlShutdown&) = delete;
  ~SdlShutdown();
};

}  // namespace engine::sdl

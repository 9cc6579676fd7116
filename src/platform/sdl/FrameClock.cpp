/*
 * Laps and sleeps share one start point: Lap moves it to now, while SleepUntilSinceLap only reads
 * it, so the next lap includes the time slept.
 */
#include "platform/sdl/FrameClock.h"

#include <SDL.h>

namespace engine::sdl {

FrameClock::FrameClock()
    : ticksPerSecond_(static_cast<double>(SDL_GetPerformanceFrequency())), lastLap_(SDL_GetPerformanceCounter()) {}

double FrameClock::SecondsSince(uint64_t ticks) const {
  return static_cast<double>(SDL_GetPerformanceCounter() - ticks) / ticksPerSecond_;
}

double FrameClock::Lap() {
  const uint64_t now = SDL_GetPerformanceCounter();
  const double elapsed = static_cast<double>(now - lastLap_) / ticksPerSecond_;
  lastLap_ = now;
  return elapsed;
}

void FrameClock::SleepUntilSinceLap(double seconds) const {
  const double spent = SecondsSince(lastLap_);
  // The wait is cut to whole milliseconds: with 6.7 ms left it asks for 6.
  if (spent < seconds) SDL_Delay(static_cast<Uint32>((seconds - spent) * 1000));
}

SdlShutdown::~SdlShutdown() { SDL_Quit(); }

}  // namespace engine::sdl

#pragma once
// How far two pictures of the same size are apart, channel by channel.
#include <SDL.h>

#include <cstdlib>

struct ImageDifference {
  double meanAbsolute = 0;     // mean |a - b| over every R, G and B value, 0..255
  double differingFraction = 0;  // pixels with some channel off by more than 32
};

// Both surfaces in SDL_PIXELFORMAT_RGB24 and of equal size.
inline ImageDifference Compare(const SDL_Surface& a, const SDL_Surface& b) {
  ImageDifference d;
  long long total = 0, differing = 0;
  for (int y = 0; y < a.h; ++y) {
    const auto* pa = static_cast<const Uint8*>(a.pixels) + y * a.pitch;
    const auto* pb = static_cast<const Uint8*>(b.pixels) + y * b.pitch;
    for (int x = 0; x < a.w; ++x) {
      int worst = 0;
      for (int c = 0; c < 3; ++c) {
        const int diff = std::abs(pa[x * 3 + c] - pb[x * 3 + c]);
        total += diff;
        if (diff > worst) worst = diff;
      }
      if (worst > 32) ++differing;
    }
  }
  const double pixels = static_cast<double>(a.w) * a.h;
  d.meanAbsolute = pixels > 0 ? static_cast<double>(total) / (pixels * 3) : 0;
  d.differingFraction = pixels > 0 ? static_cast<double>(differing) / pixels : 0;
  return d;
}

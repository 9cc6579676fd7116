/*
 * Checks uploaded pictures and draws default ones, both through libpng's simplified png_image
 * interface. CheckPng() decodes into a buffer it then drops and reports only the size, so callers
 * keep the original bytes. DefaultAvatar() derives its colours from a hash of the id, paints an
 * RGB buffer and encodes it in memory.
 */
#include "images/Png.h"

#include <png.h>

#include <cmath>
#include <functional>
#include <vector>

namespace backend::images {
namespace {

struct Rgb {
  std::uint8_t r, g, b;
};

// Converts hue, saturation and value to RGB. Hue is in degrees, not negative, and wraps at 360.
// For 180, 0.8, 0.85: c is 0.68, h is 3, x is 0.68 and m is 0.17, giving 43, 217, 217.
Rgb FromHue(double hue, double saturation, double value) {
  double c = value * saturation;
  double h = std::fmod(hue, 360.0) / 60.0;
  double x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1));
  double r = 0, g = 0, b = 0;
  if (h < 1) { r = c; g = x; }
  else if (h < 2) { r = x; g = c; }
  else if (h < 3) { g = c; b = x; }
  else if (h < 4) { g = x; b = c; }
  else if (h < 5) { r = x; b = c; }
  else { r = c; b = x; }
  double m = value - c;
  auto byte = [m](double v) { return static_cast<std::uint8_t>(std::lround((v + m) * 255)); };
  return {byte(r), byte(g), byte(b)};
}

}  // namespace

std::optional<PngSize> CheckPng(std::string_view bytes, std::uint32_t largest) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  // The header alone gives the size, so this test comes before the buffer is allocated. With a
  // limit of 512 the RGBA pixels take at most 1 MiB.
  if (image.width == 0 || image.height == 0 || image.width > largest || image.height > largest) {
    png_image_free(&image);
    return std::nullopt;
  }
  image.format = PNG_FORMAT_RGBA;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  // Reading the pixels finds truncated or damaged data that the header does not show.
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return PngSize{image.width, image.height};
}

std::string DefaultAvatar(std::string_view unnyId) {
  constexpr int kSide = 64;
  std::size_t seed = std::hash<std::string_view>{}(unnyId);
  double hue = static_cast<double>(seed % 360);
  Rgb background = FromHue(hue, 0.35, 0.95);
  Rgb helmet = FromHue(hue + 180, 0.8, 0.85);
  // The stripe's hue is 0, 40 or 80 degrees from the helmet's, picked by other bits of the hash.
  Rgb stripe = FromHue(hue + 180 + 40 * static_cast<double>((seed >> 12) % 3), 0.6, 1.0);
  Rgb visor{40, 44, 52};

  std::vector<std::uint8_t> pixels(kSide * kSide * 3);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      double dx = x + 0.5 - 32, dy = y + 0.5 - 34;
      bool inHelmet = dx * dx + dy * dy <= 24.0 * 24.0 && y < 54;
      // The visor runs to the helmet's right edge but starts ten pixels in from its left, so the
      // helmet faces right.
      bool inVisor = inHelmet && y >= 30 && y < 42 && x >= 18 && x < 58;
      bool inStripe = inHelmet && !inVisor && std::fabs(dx) < 3;
      Rgb colour = inVisor ? visor : inStripe ? stripe : inHelmet ? helmet : background;
      std::uint8_t* pixel = &pixels[(y * kSide + x) * 3];
      pixel[0] = colour.r;
      pixel[1] = colour.g;
      pixel[2] = colour.b;
    }
  }

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = kSide;
  image.height = kSide;
  image.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  // The first pass only measures; the second writes into a string of that size and sets the length
  // used. Either failure returns an empty string.
  if (!png_image_write_get_memory_size(image, size, 0, pixels.data(), 0, nullptr)) return {};
  std::string png(size, '\0');
  if (!png_image_write_to_memory(&image, png.data(), &size, 0, pixels.data(), 0, nullptr)) return {};
  png.resize(size);
  return png;
}

}  // namespace backend::images

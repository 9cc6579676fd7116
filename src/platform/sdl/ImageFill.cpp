#include "platform/sdl/ImageFill.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::sdl {

namespace {

std::vector<Vector2> Box(float s0, float t0, float s1, float t1) { return {{s0, t0}, {s1, t0}, {s1, t1}, {s0, t1}}; }

// The point where a ray from the centre at `degrees` leaves the unit square.
Vector2 OnSquare(float degrees) {
  const float a = degrees * std::numbers::pi_v<float> / 180;
  const float c = std::cos(a), s = std::sin(a);
  const float reach = 1 / std::max(std::fabs(c), std::fabs(s));
  return {0.5f + 0.5f * c * reach, 0.5f + 0.5f * s * reach};
}

std::vector<Vector2> Pie(const Image& image, float amount) {
  // Start directions of origins 0..3 (bottom, right, top, left), in degrees
  // counter-clockwise from the right.
  constexpr float kStart[] = {-90, 0, 90, 180};
  const float start = kStart[std::clamp(image.fillOrigin, 0, 3)];
  const float sweep = (image.fillClockwise ? -360.0f : 360.0f) * amount;
  const float end = start + sweep;
  std::vector<Vector2> fan{{0.5f, 0.5f}, OnSquare(start)};
  // The square's corners inside the sweep keep its edges straight.
  const float step = sweep < 0 ? -90.0f : 90.0f;
  float corner = 45 + 90 * (sweep < 0 ? std::floor((start - 45) / 90) : std::ceil((start - 45) / 90));
  if (corner == start) corner += step;
  for (; sweep < 0 ? corner > end : corner < end; corner += step) fan.push_back(OnSquare(corner));
  fan.push_back(OnSquare(end));
  return fan;
}

}  // namespace

std::vector<Vector2> FilledPolygon(const Image& image) {
  if (image.type != Image::Type::Filled) return Box(0, 0, 1, 1);
  const float f = image.fillAmount();
  if (f <= 0) return {};
  switch (image.fillMethod) {
    case Image::FillMethod::Horizontal: return image.fillOrigin == 1 ? Box(1 - f, 0, 1, 1) : Box(0, 0, f, 1);
    case Image::FillMethod::Vertical: return image.fillOrigin == 1 ? Box(0, 1 - f, 1, 1) : Box(0, 0, 1, f);
    case Image::FillMethod::Radial360: return Pie(image, f);
  }
  return {};
}

}  // namespace engine::sdl

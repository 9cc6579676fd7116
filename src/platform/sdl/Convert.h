#pragma once
// Engine values to SDL's: colours to bytes, and screen points (y up from the
// bottom edge) to SDL pixels (y down from the top edge).
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/app/Application.h"
#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/ui/Rect.h"

namespace engine::sdl {

inline Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

inline SDL_Color ToSdlColor(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

inline Vector2 ToSdlPoint(Vector2 screen) { return {screen.x, static_cast<float>(Screen::height()) - screen.y}; }

inline SDL_FRect ToSdlRect(Rect r) {
  return {r.x, static_cast<float>(Screen::height()) - r.yMax(), r.width, r.height};
}

// The screen in SDL pixels, one pixel wider on every side so that clipping
// leaves no gap at the edges.
inline SDL_FRect ScreenView() {
  return {-1, -1, static_cast<float>(Screen::width()) + 2, static_cast<float>(Screen::height()) + 2};
}

}  // namespace engine::sdl

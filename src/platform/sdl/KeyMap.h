#pragma once
// The keyboard keys the game reads, by SDL key code.
#include <SDL_keycode.h>

#include "platform/input/Input.h"

namespace engine::sdl {

// KeyCode::None for keys the game does not read. Escape and the Android
// back key both give Escape.
KeyCode GameKey(SDL_Keycode key);

}  // namespace engine::sdl

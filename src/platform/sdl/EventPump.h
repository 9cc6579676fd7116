#pragma once
// Turns SDL's events into the engine's raw input (InputFeed): the mouse is
// touch 0, each finger on a touch screen is touch 1, 2, ... for as long as
// it is down, keys are the game's keys, and typed text, backspace and
// return go to the focused input field (TextInput). Positions become screen
// pixels with y up from the bottom edge.
#include <SDL.h>

#include <map>

#include "platform/core/Math.h"

namespace engine::sdl {

class EventPump {
 public:
  explicit EventPump(SDL_Window* window) : window_(window) {}

  // Handles every waiting event, and takes text input only while an input
  // field has the focus (a phone shows its keyboard then).
  void Poll();
  void Handle(const SDL_Event& event);

  // The window was closed (or the app asked to end).
  bool quitRequested() const { return quit_; }

 private:
  Vector2 FromWindowPoint(int x, int y) const;
  Vector2 FromTouchFraction(float x, float y) const;
  void FingerDown(const SDL_TouchFingerEvent& e);
  void FingerMove(const SDL_TouchFingerEvent& e);
  void FingerUp(const SDL_TouchFingerEvent& e);
  void CancelTouches();

  SDL_Window* window_;
  std::map<SDL_FingerID, int> fingers_;  // SDL finger -> touch id 1..n
  bool mouseTouching_ = false;
  bool quit_ = false;
};

}  // namespace engine::sdl

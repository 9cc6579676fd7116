/*
 * Drains SDL's event queue and passes each event on as mouse, touch, key or text input, with
 * positions scaled to the screen and y flipped. It remembers which touches are down, so that moves
 * and releases reach the engine only for touches it was told about. Losing the window focus
 * cancels them all.
 */
#include "platform/sdl/EventPump.h"

#include <algorithm>

#include "platform/app/Application.h"
#include "platform/input/Input.h"
#include "platform/sdl/KeyMap.h"
#include "platform/ui/TextInput.h"

namespace engine::sdl {

namespace {
// Left, middle, right in SDL; the engine counts left, right, middle.
int EngineMouseButton(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

// Editing keys of a focused field; held backspace repeats.
void TypingKey(SDL_Keycode key) {
  // Called before Handle drops key repeats, which is what lets a held backspace go on deleting.
  if (key == SDLK_BACKSPACE) TextInput::Backspace();
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) TextInput::Submit();
}
}  // namespace

void EventPump::Poll() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
  // Checked after the queue is empty, since the events may have moved the focus, and switched only
  // when the two states differ.
  if (TextInput::wantsText() != static_cast<bool>(SDL_IsTextInputActive())) {
    TextInput::wantsText() ? SDL_StartTextInput() : SDL_StopTextInput();
  }
}

Vector2 EventPump::FromWindowPoint(int x, int y) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  // The window may differ in size from the screen: at 800x600 for a 1600x1200 screen, window point
  // (200, 150) becomes (400, 900). A zero size uses a factor of 1 to avoid dividing by zero.
  const float sx = w > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(w) : 1.0f;
  const float sy = h > 0 ? static_cast<float>(Screen::height()) / static_cast<float>(h) : 1.0f;
  return {static_cast<float>(x) * sx, static_cast<float>(Screen::height()) - static_cast<float>(y) * sy};
}

Vector2 EventPump::FromTouchFraction(float x, float y) const {
  // SDL reports fingers as fractions of the window, so its size is not needed: y 0.25 on a height
  // of 1200 gives 900.
  return {x * static_cast<float>(Screen::width()), (1 - y) * static_cast<float>(Screen::height())};
}

void EventPump::FingerDown(const SDL_TouchFingerEvent& e) {
  if (fingers_.count(e.fingerId)) return;
  int id = 1;  // the lowest id no finger holds, as phones number them
  while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; })) ++id;
  // With touches 1 and 3 down, a new finger gets 2. Numbering starts at 1 because 0 is the mouse.
  fingers_[e.fingerId] = id;
  InputFeed::TouchDown(id, FromTouchFraction(e.x, e.y));
}

void EventPump::FingerMove(const SDL_TouchFingerEvent& e) {
  // A finger still down after CancelTouches is no longer in the map, so its later moves and
  // release are ignored.
  if (auto it = fingers_.find(e.fingerId); it != fingers_.end()) {
    InputFeed::TouchMove(it->second, FromTouchFraction(e.x, e.y));
  }
}

void EventPump::FingerUp(const SDL_TouchFingerEvent& e) {
  if (auto it = fingers_.find(e.fingerId); it != fingers_.end()) {
    // Reported before the erase, which invalidates the iterator and frees the id for the next
    // finger.
    InputFeed::TouchUp(it->second, FromTouchFraction(e.x, e.y));
    fingers_.erase(it);
  }
}

void EventPump::CancelTouches() {
  for (const auto& [finger, touch] : fingers_) InputFeed::TouchCancel(touch);
  fingers_.clear();
  if (mouseTouching_) InputFeed::TouchCancel(0);
  mouseTouching_ = false;
}

void EventPump::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT: quit_ = true; break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) CancelTouches();
      break;
    case SDL_MOUSEMOTION:
      // SDL can also send mouse events made from touches; passing them on would report a finger
      // twice.
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      InputFeed::MouseMove(FromWindowPoint(e.motion.x, e.motion.y));
      if (mouseTouching_) InputFeed::TouchMove(0, FromWindowPoint(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      const Vector2 at = FromWindowPoint(e.button.x, e.button.y);
      // The position goes first, so the button change is seen at the place of the click.
      InputFeed::MouseMove(at);
      const int button = EngineMouseButton(e.button.button);
      // Only a change counts: after CancelTouches has cleared the flag, the release of a button
      // still held sends no second end for touch 0.
      if (button == 0 && down != mouseTouching_) {
        mouseTouching_ = down;
        down ? InputFeed::TouchDown(0, at) : InputFeed::TouchUp(0, at);
      } else if (button > 0) {
        InputFeed::MouseButton(button, down);
      }
      break;
    }
    case SDL_FINGERDOWN: FingerDown(e.tfinger); break;
    case SDL_FINGERMOTION: FingerMove(e.tfinger); break;
    case SDL_FINGERUP: FingerUp(e.tfinger); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool down = e.type == SDL_KEYDOWN;
      const bool typing = TextInput::wantsText();
      if (down && typing) TypingKey(e.key.keysym.sym);
      const KeyCode key = GameKey(e.key.keysym.sym);
      // A phone's keyboard sends the game no keys while it types, but back
      // still works; releases always pass so no key stays held.
      if (e.key.repeat || key == KeyCode::None || (down && typing && key != KeyCode::Escape)) break;
      InputFeed::Key(key, down);
      break;
    }
    case SDL_TEXTINPUT: TextInput::Type(e.text.text); break;
    default: break;
  }
}

}  // namespace engine::sdl

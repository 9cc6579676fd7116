/*
 * Turns raw input events into state that holds still for a frame. The InputFeed calls append to
 * one queue, and ApplyFrame later replays it in arrival order into the touch list, the pointer
 * position and the held, pressed and released sets that the getters read. Pressed and released
 * marks last until the next ApplyFrame, while held ones persist until a release arrives. This
 * shared static state has no lock, so queueing and applying must not overlap on different threads.
 */
#include "platform/input/Input.h"
#include "platform/state/ProcessState.h"

#include <algorithm>
#include <array>
#include <set>

namespace engine {

namespace {
struct Event {
  enum class Kind { TouchDown, TouchMove, TouchUp, TouchCancel, MouseMove, MouseButton, Key } kind;
  // The finger for touch events, the button for MouseButton, and an unread 0 for the other kinds.
  int id;
  Vector2 position;
  bool down;
  KeyCode key;
};
std::vector<Event> queued;
std::array<bool, 3> mouseHeld{}, mouseDown{}, mouseUp{};
std::set<KeyCode> keysHeld, keysDown, keysUp;

void QueueEvent(Event e) { queued.push_back(e); }
}  // namespace

bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && mouseHeld[static_cast<size_t>(b)]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && mouseDown[static_cast<size_t>(b)]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && mouseUp[static_cast<size_t>(b)]; }
bool Input::GetKey(KeyCode k) { return keysHeld.count(k) > 0; }
bool Input::GetKeyDown(KeyCode k) { return keysDown.count(k) > 0; }
bool Input::GetKeyUp(KeyCode k) { return keysUp.count(k) > 0; }

float Input::GetAxis(const std::string& axis) {
  // Either key of a pair counts once and opposite sides cancel: Right with D gives 1, Right with A
  // gives 1 - 1 = 0.
  auto held = [](KeyCode a, KeyCode b) { return GetKey(a) || GetKey(b); };
  if (axis == "Horizontal") return (held(KeyCode::Right, KeyCode::D) ? 1.f : 0.f) - (held(KeyCode::Left, KeyCode::A) ? 1.f : 0.f);
  if (axis == "Vertical") return (held(KeyCode::Up, KeyCode::W) ? 1.f : 0.f) - (held(KeyCode::Down, KeyCode::S) ? 1.f : 0.f);
  return 0;
}

void InputFeed::TouchDown(int id, Vector2 p) { QueueEvent({Event::Kind::TouchDown, id, p, true, KeyCode::None}); }
void InputFeed::TouchMove(int id, Vector2 p) { QueueEvent({Event::Kind::TouchMove, id, p, true, KeyCode::None}); }
void InputFeed::TouchUp(int id, Vector2 p) { QueueEvent({Event::Kind::TouchUp, id, p, false, KeyCode::None}); }
void InputFeed::TouchCancel(int id) { QueueEvent({Event::Kind::TouchCancel, id, {}, false, KeyCode::None}); }
void InputFeed::MouseMove(Vector2 p) { QueueEvent({Event::Kind::MouseMove, 0, p, false, KeyCode::None}); }
void InputFeed::MouseButton(int b, bool down) { QueueEvent({Event::Kind::MouseButton, b, {}, down, KeyCode::None}); }
void InputFeed::Key(KeyCode k, bool down) { QueueEvent({Event::Kind::Key, 0, {}, down, k}); }

void InputFeed::ApplyFrame() {
  auto& touches = Input::touches_;
  // Touches that ended last frame are gone; the rest rest unless they move.
  touches.erase(std::remove_if(touches.begin(), touches.end(),
                               [](const Touch& t) {
                                 return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                               }),
                touches.end());
  // Touches still down start the frame at rest, so last frame's delta is not read twice.
  for (Touch& t : touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  mouseDown.fill(false);
  mouseUp.fill(false);
  keysDown.clear();
  keysUp.clear();

  auto find = [&](int id) -> Touch* {
    for (Touch& t : touches) {
      if (t.fingerId == id) return &t;
    }
    return nullptr;
  };
  auto setMouse = [](int b, bool down) {
    if (b < 0 || b > 2) return;
    const auto i = static_cast<size_t>(b);
    // Only a change of state leaves a mark, so a repeated press is not a second
    // GetMouseButtonDown. A press and release queued in the same frame set both marks and leave
    // the button up.
    if (down && !mouseHeld[i]) mouseDown[i] = true;
    if (!down && mouseHeld[i]) mouseUp[i] = true;
    mouseHeld[i] = down;
  };

  for (const Event& e : queued) {
    switch (e.kind) {
      case Event::Kind::TouchDown:
        // A finger already in the list is moved without beginning again or adding to its delta.
        if (Touch* t = find(e.id)) {
          t->position = e.position;
        } else {
          touches.push_back({e.id, e.position, {}, TouchPhase::Began});
        }
        if (e.id == 0) {
          Input::mousePosition_ = e.position;
          setMouse(0, true);
        }
        break;
      case Event::Kind::TouchMove:
        if (Touch* t = find(e.id)) {
          // Several moves in one frame add up: x going from 10 to 14 and then to 20 gives 4 + 6 =
          // 10.
          t->deltaPosition = t->deltaPosition + (e.position - t->position);
          t->position = e.position;
          // A touch that began this frame keeps Began, or the game would miss its start.
          if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
        }
        if (e.id == 0) Input::mousePosition_ = e.position;
        break;
      case Event::Kind::TouchUp:
      case Event::Kind::TouchCancel:
        if (Touch* t = find(e.id)) {
          // A cancel carries no position, so the touch keeps its last one.
          if (e.kind == Event::Kind::TouchUp) t->position = e.position;
          t->phase = e.kind == Event::Kind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
        }
        if (e.id == 0) setMouse(0, false);
        break;
      case Event::Kind::MouseMove: Input::mousePosition_ = e.position; break;
      case Event::Kind::MouseButton: setMouse(e.id, e.down); break;
      case Event::Kind::Key:
        // Judged before keysHeld changes below, since the earlier state tells a fresh press from a
        // repeated one.
        if (e.down && !keysHeld.count(e.key)) keysDown.insert(e.key);
        if (!e.down && keysHeld.count(e.key)) keysUp.insert(e.key);
        if (e.down) {
          keysHeld.insert(e.key);
        } else {
          keysHeld.erase(e.key);
        }
        break;
    }
  }
  queued.clear();
}

void InputFeed::Reset() {
  queued.clear();
  Input::touches_.clear();
  Input::mousePosition_ = {};
  mouseHeld.fill(false);
  mouseDown.fill(false);
  mouseUp.fill(false);
  keysHeld.clear();
  keysDown.clear();
  keysUp.clear();
}

namespace {
const StaticReset reset{ResetStage::Systems, &InputFeed::Reset};
}  // namespace

}  // namespace engine

#pragma once
// Input state for the current frame: touches, mouse, keys and axes. The
// window backend or a scenario script queues raw events; the frame loop
// applies them once per frame in the input moment. Positions are in screen
// pixels with y up from the bottom edge. While the app is paused (a
// full-screen ad covers it) the widgets still get their pointer events, but
// the game reads no touches, buttons or keys.
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

// The keys the game reads. Escape doubles as the phone's back key.
enum class KeyCode { None, Escape, Space, Return, Left, Right, Up, Down, A, D, W, S, P, F12 };

class Input {
 public:
  static int touchCount() { return static_cast<int>(touches().size()); }
  static const Touch& GetTouch(int index) { return touches().at(static_cast<size_t>(index)); }
  static const std::vector<Touch>& touches();

  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mousePosition() { return mousePosition_; }

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // "Horizontal" / "Vertical": -1, 0 or 1 from the arrow and WASD keys.
  static float GetAxis(const std::string& axis);

 private:
  friend class InputFeed;
  static inline std::vector<Touch> touches_;
  static inline bool heldBack_ = false;
  static inline Vector2 mousePosition_;
};

// Where raw events come in. Touch 0 also drives mouse button 0, as phones
// do for code that reads the mouse.
class InputFeed {
 public:
  static void TouchDown(int fingerId, Vector2 position);
  static void TouchMove(int fingerId, Vector2 position);
  static void TouchUp(int fingerId, Vector2 position);
  static void TouchCancel(int fingerId);
  static void MouseMove(Vector2 position);
  static void MouseButton(int button, bool down);
  static void Key(KeyCode key, bool down);
  // The input moment: turns queued events into this frame's state.
  static void ApplyFrame();
  // After the widgets have had this frame's events: true keeps the state
  // from the game until the next input moment.
  static void HoldBackFromGame(bool holdBack);
  static void Reset();
};

}  // namespace engine

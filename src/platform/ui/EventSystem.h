#pragma once
// Routes the finger (touch 0, or mouse button 0 without touches) to the
// widgets, once per frame after input and before Update.
//
//  - A press goes to the topmost widget under the finger: the last hit in
//    UiGraphicsInDrawOrder() among live graphics with raycastTarget, not
//    under a CanvasGroup with blocksRaycasts off. Its object, or the nearest
//    parent with a handler, receives OnPointerDown; the same object gets
//    OnPointerUp when the finger lifts, and OnPointerClick when it lifts over
//    that object again. The topmost widget hides everything below it: a
//    disabled button on top takes the click and does nothing.
//  - Moving dragThreshold screen pixels or more from the press point starts
//    a drag on the nearest object (from the pressed widget up) with drag
//    handlers: OnBeginDrag, OnDrag per move, OnEndDrag on release. A drag
//    cancels the click (the pressed object gets OnPointerUp at once).
//  - A press anywhere but on the focused input field ends its edit; queued
//    typing (TextInput) is handed to the focused field after the pointer.
#include "platform/core/Math.h"

namespace engine {

class Graphic;

class EventSystem {
 public:
  static inline float dragThreshold = 10;

  // One pass, run by the frame loop right after the frame's input is
  // applied; repeated calls within a frame do nothing.
  static void Process();
  // Forgets the press in progress and the focus (new scene, tests).
  static void Reset();

  // The topmost widget that catches touches at a screen point, or null.
  static Graphic* RaycastTop(Vector2 screen);
};

}  // namespace engine

/*
 * Turns the polled pointer into press, move and release steps and sends them to handlers found by
 * walking up from the topmost graphic hit. Process compares one sample with the shared state of
 * the press in progress and calls Press, Move or Release; Press picks the receiving objects, which
 * are kept as Refs because handlers may destroy them. Queued text goes out last, once the press
 * has settled the focus.
 */
#include "platform/ui/EventSystem.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiDrawOrder.h"
#include "platform/state/ProcessState.h"

namespace engine {

namespace {

struct PointerSample {
  bool present = false;   // the finger (or button) is down this frame
  bool released = false;  // ... and lifted again by the end of it
  bool canceled = false;
  Vector2 position;
};

struct PressState {
  bool pressing = false;
  bool dragging = false;
  Vector2 pressPosition;
  Vector2 lastPosition;
  Ref<GameObject> pressObject;
  Ref<GameObject> dragObject;
};

PressState state;
long lastFrame = -1;

PointerSample Sample() {
  for (const Touch& t : Input::touches()) {
    if (t.fingerId != 0) continue;
    return {true, t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled, t.phase == TouchPhase::Canceled,
            t.position};
  }
  // A click that went down and up within one frame has only the Down flag left; it is still
  // reported, as present and released at once.
  if (Input::GetMouseButton(0) || Input::GetMouseButtonDown(0)) {
    return {true, !Input::GetMouseButton(0), false, Input::mousePosition()};
  }
  return {false, false, false, Input::mousePosition()};
}

template <class I>
bool HasLiveHandler(const GameObject& go) {
  for (const auto& c : go.components()) {
    if (c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) return true;
  }
  return false;
}

// The object itself or its nearest parent with a live handler of I or J.
template <class I, class J>
GameObject* HandlerObject(GameObject* from) {
  for (Transform* t = from ? &from->transform : nullptr; t; t = t->parent()) {
    GameObject& go = t->gameObject();
    if (HasLiveHandler<I>(go) || HasLiveHandler<J>(go)) return &go;
  }
  return nullptr;
}

// Calls `fn` on every live handler of I on the object; handlers may
// destroy or disable objects, so each is looked up again before its call.
template <class I, class Fn>
void Send(const Ref<GameObject>& target, const char* moment, Fn&& fn) {
  GameObject* go = target.get();
  if (!go) return;
  std::vector<Ref<Component>> handlers;
  // The Refs are gathered before any call, so handlers that change the component list cannot
  // disturb this loop.
  for (const auto& c : go->components()) {
    if (dynamic_cast<I*>(c.get())) handlers.emplace_back(c.get());
  }
  for (const Ref<Component>& h : handlers) {
    Component* c = h.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    GuardedCall(*c, moment, [&] { fn(*dynamic_cast<I*>(c)); });
  }
}

GameObject* PressTargetAt(Vector2 screen) {
  Graphic* hit = EventSystem::RaycastTop(screen);
  return HandlerObject<IPointerDownHandler, IPointerClickHandler>(hit ? &hit->gameObject() : nullptr);
}

void Press(Vector2 at) {
  state = {};
  state.pressing = true;
  state.pressPosition = state.lastPosition = at;
  Graphic* hit = EventSystem::RaycastTop(at);
  GameObject* hitObject = hit ? &hit->gameObject() : nullptr;
  state.pressObject = HandlerObject<IPointerDownHandler, IPointerClickHandler>(hitObject);
  // Looked up separately from the press target: a button inside a draggable parent gets the press
  // while the parent gets the drag.
  state.dragObject = HandlerObject<IBeginDragHandler, IDragHandler>(hitObject);
  if (InputField* field = TextInput::focused(); field && state.pressObject.get() != &field->gameObject()) {
    TextInput::Focus(nullptr);
  }
  const PointerEventData data{at, {}, at};
  Send<IPointerDownHandler>(state.pressObject, "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void Move(Vector2 to) {
  const PointerEventData data{to, to - state.lastPosition, state.pressPosition};
  state.lastPosition = to;
  // Measured from the press point, not per move: pressed at (100, 100), a move to (106, 108) is 10
  // away and starts the drag at the default threshold.
  if (!state.dragging && state.dragObject && (to - state.pressPosition).magnitude() >= EventSystem::dragThreshold) {
    state.dragging = true;
    Send<IPointerUpHandler>(state.pressObject, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    state.pressObject = nullptr;
    Send<IBeginDragHandler>(state.dragObject, "OnBeginDrag", [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
  }
  if (state.dragging) Send<IDragHandler>(state.dragObject, "OnDrag", [&](IDragHandler& h) { h.OnDrag(data); });
}

void Release(Vector2 at, bool canceled) {
  const PointerEventData data{at, {}, state.pressPosition};
  // The copy keeps the receivers while the shared state is already idle, so nothing a handler does
  // to that state is overwritten afterwards.
  const PressState ended = state;
  state = {};
  if (ended.dragging) {
    Send<IEndDragHandler>(ended.dragObject, "OnEndDrag", [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    return;
  }
  Send<IPointerUpHandler>(ended.pressObject, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  // Hit-tested after OnPointerUp, so a change made by that handler counts. The null test matters:
  // without it, a release over empty space would match null with null.
  if (!canceled && ended.pressObject && PressTargetAt(at) == ended.pressObject.get()) {
    Send<IPointerClickHandler>(ended.pressObject, "OnPointerClick",
                               [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  }
}

}  // namespace

Graphic* EventSystem::RaycastTop(Vector2 screen) {
  const std::vector<Graphic*> graphics = UiGraphicsInDrawOrder();
  for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
    if ((*it)->IsHitAt(screen)) return *it;
  }
  return nullptr;
}

void EventSystem::Process() {
  if (Time::frameCount() == lastFrame) return;
  lastFrame = Time::frameCount();
  const PointerSample pointer = Sample();
  if (!state.pressing && pointer.present) {
    Press(pointer.position);
  } else if (state.pressing && pointer.present && !(pointer.position == state.lastPosition)) {
    Move(pointer.position);
  }
  // Not an else: a press and its lift can fall in one pass, and a last move is handled before the
  // release. The flag is read again because a handler may have called Reset.
  if (state.pressing && (pointer.released || !pointer.present)) {
    // A pointer that is gone without a reported release counts as lifted at its last known place,
    // and as not canceled, so it can still click.
    Release(pointer.present ? pointer.position : state.lastPosition, pointer.canceled);
  }
  TextInput::Deliver();
}

void EventSystem::Reset() {
  state = {};
  lastFrame = -1;
  TextInput::Reset();
}

namespace {
const StaticReset reset{ResetStage::Systems, &EventSystem::Reset};
}  // namespace

}  // namespace engine

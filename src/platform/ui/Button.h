#pragma once
// A pressable button with its click bindings. It tints its target graphic
// (the Graphic on the same object unless set) by its state: normalColor,
// pressedColor while a finger holds it, disabledColor when it cannot be
// pressed. A button that cannot be pressed still catches the touch, so a
// greyed-out button on top never lets a click through to what is below.
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"

namespace engine {

class Button : public ScriptBase<Button, Component>,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
 public:
  bool interactable = true;
  Signal onClick;
  Ref<Graphic> targetGraphic;
  Color normalColor = Color::white();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  // What a press does: the bindings run when the button can be pressed.
  bool Press();
  // Active, enabled, interactable and not under a non-interactable CanvasGroup.
  bool IsPressable() const;
  bool isHeld() const { return held_; }
  Color StateColor() const;

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnPointerClick(const PointerEventData& data) override;
  void LateUpdate() override;
  void OnDisable() override { held_ = false; }

 private:
  bool held_ = false;
};

}  // namespace engine

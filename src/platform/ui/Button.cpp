/*
 * Pointer events set a held flag and raise the click; LateUpdate turns that flag and the current
 * pressability into the tint of one graphic, overwriting it each time.
 */
#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace engine {

bool Button::IsPressable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::InteractableAt(gameObject());
}

bool Button::Press() {
  if (!IsPressable()) return false;
  onClick.Invoke();
  return true;
}

Color Button::StateColor() const {
  // Tested before held_, so a button locked in mid-press shows disabledColor although the flag is
  // still set.
  if (!IsPressable()) return disabledColor;
  return held_ ? pressedColor : normalColor;
}

void Button::OnPointerDown(const PointerEventData&) { held_ = IsPressable(); }
void Button::OnPointerUp(const PointerEventData&) { held_ = false; }
void Button::OnPointerClick(const PointerEventData&) { Press(); }

void Button::LateUpdate() {
  Graphic* target = targetGraphic ? targetGraphic.get() : gameObject().GetComponent<Graphic>();
  if (target) target->tint = StateColor();
}

}  // namespace engine

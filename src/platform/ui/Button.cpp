#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"

namespace engine {

bool Button::IsPressable() const { return interactable && isActiveAndEnabled(); }

bool Button::Press() {
  if (!IsPressable()) return false;
  onClick.Invoke();
  return true;
}

}  // namespace engine

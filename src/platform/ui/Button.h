#pragma once
// A pressable button with its click bindings.
#include "platform/core/Component.h"
#include "platform/core/Signal.h"

namespace engine {

class Button : public ScriptBase<Button, Component> {
 public:
  bool interactable = true;
  Signal onClick;
  // What a press does: the bindings run when the button can be pressed.
  bool Press();
  bool IsPressable() const;
};

}  // namespace engine

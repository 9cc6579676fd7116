#pragma once
// A one-line text field the player types into.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Signal.h"

namespace engine {

class InputField : public ScriptBase<InputField, Component> {
 public:
  std::string text;
  int characterLimit = 0;  // 0: no limit
  bool interactable = true;
  Signal onEndEdit;
  // Typed text replaces the field's text (cut to the limit) and ends the edit.
  void Type(const std::string& typed);
  const std::string* ReportText() const override { return &text; }
};

}  // namespace engine

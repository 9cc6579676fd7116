#pragma once
// A one-line text field the player types into. Tapping it focuses it
// (TextInput.h); typed text is added up to characterLimit code points; the
// edit ends (onEndEdit) when the focus leaves. Each frame the field shows
// its text in textComponent and shows the placeholder graphic only while
// the text is empty.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Text.h"

namespace engine {

class InputField : public ScriptBase<InputField, Component>, public IPointerClickHandler {
 public:
  std::string text;
  int characterLimit = 0;  // 0: no limit
  bool interactable = true;
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  Signal onValueChanged;
  Signal onEndEdit;

  // Typed text replaces the field's text (cut to the limit) and ends the edit.
  void Type(const std::string& typed);
  // Typing while focused: added at the end, cut to the limit.
  void Append(const std::string& typed);
  // Removes the last code point.
  void Backspace();
  bool isFocused() const;
  // False when not interactable (or inactive).
  bool Select();
  // Leaves the focus, ending the edit.
  void Deselect();

  const std::string* ReportText() const override { return &text; }
  void OnPointerClick(const PointerEventData&) override { Select(); }
  void LateUpdate() override;
  void OnDisable() override { Deselect(); }
};

}  // namespace engine

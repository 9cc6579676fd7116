/*
 * Edits UTF-8 text by whole code points and reports changes through signals. The focus is held by
 * TextInput: Select and Deselect ask it to move, and it raises onEndEdit on the field that lost
 * it. Queued typing arrives through Append and Backspace, and LateUpdate copies the result to the
 * widgets.
 */
#include "platform/ui/InputField.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/TextInput.h"

namespace engine {

namespace {
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Cuts after `limit` code points, never inside a UTF-8 sequence.
std::string CutToCodePoints(const std::string& s, int limit) {
  int count = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    // Only lead bytes count. With limit 2, "aéb" is cut at byte 3, where b would be the third code
    // point.
    if (!IsContinuationByte(s[i]) && count++ == limit) return s.substr(0, i);
  }
  return s;
}
}  // namespace

void InputField::Type(const std::string& typed) {
  text = characterLimit > 0 ? CutToCodePoints(typed, characterLimit) : typed;
  onValueChanged.Invoke();
  // Focus(nullptr) raises onEndEdit itself, so a focused field must not raise it here too.
  if (isFocused()) {
    TextInput::Focus(nullptr);
  } else {
    onEndEdit.Invoke();
  }
}

void InputField::Append(const std::string& typed) {
  const std::string before = text;
  text += typed;
  if (characterLimit > 0) text = CutToCodePoints(text, characterLimit);
  if (text != before) onValueChanged.Invoke();
}

void InputField::Backspace() {
  // On an empty string size() - 1 would wrap around to a huge index.
  if (text.empty()) return;
  size_t cut = text.size() - 1;
  while (cut > 0 && IsContinuationByte(text[cut])) --cut;
  text.erase(cut);
  onValueChanged.Invoke();
}

bool InputField::isFocused() const { return TextInput::focused() == this; }

bool InputField::Select() {
  if (!interactable || !isActiveAndEnabled() || !CanvasGroup::InteractableAt(gameObject())) return false;
  if (!isFocused()) TextInput::Focus(this);
  return true;
}

void InputField::Deselect() {
  if (!isFocused()) return;
  TextInput::Focus(nullptr);
}

void InputField::LateUpdate() {
  if (Text* shown = textComponent.get()) shown->text = text;
  if (Graphic* hint = placeholder.get()) {
    if (hint->enabled() != text.empty()) hint->SetEnabled(text.empty());
  }
}

}  // namespace engine

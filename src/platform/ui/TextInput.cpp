/*
 * Holds typing in a queue until Deliver passes it on in order, and keeps the single focus that the
 * input fields share.
 */
#include "platform/ui/TextInput.h"

#include <vector>

#include "platform/core/Ref.h"
#include "platform/ui/InputField.h"

namespace engine {

namespace {
struct Typing {
  enum class Kind { Text, Backspace, Submit } kind;
  std::string text;
};
std::vector<Typing> queued;
Ref<InputField> focused_;
}  // namespace

InputField* TextInput::focused() { return focused_.get(); }

void TextInput::Type(const std::string& utf8) { queued.push_back({Typing::Kind::Text, utf8}); }
void TextInput::Backspace() { queued.push_back({Typing::Kind::Backspace, {}}); }
void TextInput::Submit() { queued.push_back({Typing::Kind::Submit, {}}); }

void TextInput::Focus(InputField* field) {
  InputField* previous = focused_.get();
  if (previous == field) return;
  // The focus moves before the signal runs, so a listener calling focused() already sees the new
  // field.
  focused_ = field;
  if (previous) previous->onEndEdit.Invoke();
}

void TextInput::Deliver() {
  // The queue is emptied before any field runs, so typing queued by a listener waits for the next
  // Deliver instead of changing the vector being walked.
  const std::vector<Typing> typing = std::move(queued);
  queued.clear();
  for (const Typing& t : typing) {
    // Looked up for each entry, because a Submit or a listener can move the focus partway through
    // the batch.
    InputField* field = focused();
    // Typing with nothing focused goes nowhere, as on a phone.
    if (!field) continue;
    switch (t.kind) {
      case Typing::Kind::Text: field->Append(t.text); break;
      case Typing::Kind::Backspace: field->Backspace(); break;
      case Typing::Kind::Submit: field->Deselect(); break;
    }
  }
}

void TextInput::Reset() {
  queued.clear();
  // Unlike Focus(nullptr), this drops the focus without raising onEndEdit.
  focused_ = nullptr;
}

}  // namespace engine

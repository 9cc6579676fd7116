#pragma once
// Typed text from the platform (the window's text events or the phone
// keyboard), delivered to the focused input field once per frame by the
// event system. A field gets the focus when tapped and loses it on
// Submit, on a tap anywhere else, or when it is disabled.
#include <string>

namespace engine {

class InputField;

class TextInput {
 public:
  // Queued for the focused field (UTF-8, already composed).
  static void Type(const std::string& utf8);
  static void Backspace();
  // Return / Done: ends the edit of the focused field.
  static void Submit();

  // An input field is focused: the backend should take text input (and a
  // phone would show its keyboard).
  static bool wantsText() { return focused() != nullptr; }
  static InputField* focused();
  // Moves the focus; the field losing it ends its edit.
  static void Focus(InputField* field);

  // Hands queued typing to the focused field (the event system calls this).
  static void Deliver();
  static void Reset();
};

}  // namespace engine

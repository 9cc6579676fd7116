#pragma once
// Toast messages: a short text shown at the top or the bottom of the screen
// for one to three seconds, made from the template named "Message" that the
// scene provides. The template's first child is the toast's rectangle, and
// the first child of its first child holds the text label. A text holding
// Arabic letters (already shaped) is drawn in the Arabic font.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

class SSTools {
 public:
  enum class Position { Top, Bottom };
  enum class Duration { ThreeSeconds, TwoSeconds, OneSecond };

  // Without a "Message" template the toast is left out, with an error logged.
  static void ShowMessage(const std::string& text, Position position, Duration duration);
  static void SetPosition(engine::RectTransform& rect, Position position);
  static void RemoveClone(engine::GameObject& clone, Duration duration);
};

#pragma once
// A text label.
#include <string>

#include "platform/core/Component.h"

namespace engine {

class Text : public ScriptBase<Text, Component> {
 public:
  std::string text;
  int fontSize = 48;
  const std::string* ReportText() const override { return &text; }
};

}  // namespace engine

#pragma once
// A text label. Arabic text must already be shaped and put in visual order
// by the caller (ArabicShaper); the backend draws the code points as given.
//
// Drawn inside the widget's ScreenRect(): font "english" or "arabic", size
// fontSize reference pixels (x the canvas scale and any localScale), lines
// split at '\n' with lineSpacing x the font's line height between baselines,
// placed in the rectangle by `alignment`, in DrawColor().
//
// wrap breaks lines between words to stay inside the rectangle's width;
// bestFit shrinks the size (down to minSize) until the text fits the
// rectangle. The layout rules are in TextLayout.h.
#include <string>

#include "platform/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

class Text : public ScriptBase<Text, Graphic> {
 public:
  std::string text;
  std::string font = "english";
  int fontSize = 48;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  float lineSpacing = 1;
  bool bold = false;
  bool wrap = false;
  bool bestFit = false;
  int minSize = 10;  // reference pixels; fontSize is the largest size tried
  const std::string* ReportText() const override { return &text; }
};

}  // namespace engine

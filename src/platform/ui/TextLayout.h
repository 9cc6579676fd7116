#pragma once
// How a label's text is broken into lines and sized to its rectangle. The
// backend measures with its fonts; the rules live here so they are the same
// on every backend and can be tested without one.
//
//  - Lines are split at '\n'. With wrap, a line wider than the rectangle is
//    broken before the first word that does not fit; a single word wider
//    than the rectangle keeps a line of its own. Arabic arrives shaped in
//    display order (its first word at the right end), so a line holding
//    Arabic letters is filled from its right end.
//  - With bestFit, the size goes down from fontSize, one reference pixel at
//    a time, until every line fits the width and the block the height; at
//    minSize it stops, fitting or not. Without bestFit the size is fontSize.
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class Text;

// Pixel sizes of a font at a pixel size, as the backend draws it.
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  virtual float Width(const Text& text, int pixelSize, const std::string& line) = 0;
  // The height of one line, and the step between baselines at lineSpacing 1.
  virtual float Height(const Text& text, int pixelSize) = 0;
  virtual float LineSkip(const Text& text, int pixelSize) = 0;
};

struct TextLines {
  int pixelSize = 0;
  std::vector<std::string> lines;
  float blockHeight = 0;  // first line's height plus the steps to the last
};

// `box` is the rectangle in screen pixels; `pixelsPerUnit` turns reference
// pixels of font size into screen pixels.
TextLines LayOutText(const Text& text, Vector2 box, float pixelsPerUnit, TextMetrics& metrics);

}  // namespace engine

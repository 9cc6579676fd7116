#pragma once
// Arabic for one-line labels that are drawn left to right glyph by glyph:
// the text comes back as joined presentation forms (Arabic Presentation
// Forms-B and the lam-alef ligatures) in display order, with digit and Latin
// runs still reading left to right inside the line.
#include <string>

namespace engine {

struct ArabicShapeOptions {
  // false: the Arabic non-spacing marks (harakat, shadda, sukun, superscript
  // alef, Quranic annotation marks) are dropped before shaping.
  bool showVowelMarks = false;
  // true: ASCII digits 0-9 become the Arabic-Indic digits U+0660..U+0669.
  bool easternArabicDigits = false;
};

// Display-ready text for a one-line label. The line is laid out right to left
// whenever it holds an Arabic letter, even if it starts with a Latin word or a
// number: our labels are Arabic sentences. Text without Arabic letters and
// text that is not valid UTF-8 is returned unchanged, so nothing is lost.
std::string ShapeArabicLine(const std::string& logicalUtf8, ArabicShapeOptions options = {});

}  // namespace engine

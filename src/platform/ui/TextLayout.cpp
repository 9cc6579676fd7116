/*
 * Breaks a label's text into lines and picks the pixel size to draw it at, measuring through the
 * caller's TextMetrics. LayOutText tries sizes from fontSize downwards; each try lays out the
 * whole text again, since another size can wrap at other words, and Fits judges the result. The
 * smallest size is returned without that test, so its lines may still overflow the box.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Text.h"

namespace engine {

namespace {

// Empty parts are kept, so "a\n\nb" gives three lines, the middle one blank. There is at least one
// part even for empty text, which the line count in LayOutAt relies on.
std::vector<std::string> SplitAt(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1) {
    parts.push_back(text.substr(start, at - start));
  }
  parts.push_back(text.substr(start));
  return parts;
}

// Arabic letters and their presentation forms (U+0600..U+06FF, U+FB50..U+FEFF).
bool HoldsArabic(const std::string& s) {
  // Stepping by single bytes works in valid UTF-8: continuation bytes end at 0xBF, so none can
  // pass for the lead bytes tested here.
  for (size_t i = 0; i + 1 < s.size(); ++i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    const auto b1 = static_cast<unsigned char>(s[i + 1]);
    if (b0 == 0xD8 || b0 == 0xD9 || b0 == 0xDA || b0 == 0xDB) return true;
    if (b0 == 0xEF && i + 2 < s.size() && ((b1 == 0xAD && static_cast<unsigned char>(s[i + 2]) >= 0x90) ||
                                           (b1 >= 0xAE && b1 <= 0xBB))) {
      return true;
    }
  }
  return false;
}

std::string Join(const std::vector<std::string>& words, size_t from, size_t to) {
  std::string line;
  for (size_t i = from; i < to; ++i) line += (i > from ? " " : "") + words[i];
  return line;
}

// Greedy breaking; for right-to-left lines the words are taken from the end.
void Wrap(const Text& text, const std::string& line, float width, int size, TextMetrics& metrics,
          std::vector<std::string>& out) {
  std::vector<std::string> words = SplitAt(line, ' ');
  const bool rtl = HoldsArabic(line);
  // The text is in visual order, so the words read first stand last. Reversing lets the greedy
  // loop put them on the top line, and shown() turns each piece back for measuring and drawing.
  if (rtl) std::reverse(words.begin(), words.end());
  auto shown = [&](size_t from, size_t to) {
    std::vector<std::string> part(words.begin() + static_cast<long>(from), words.begin() + static_cast<long>(to));
    if (rtl) std::reverse(part.begin(), part.end());
    return Join(part, 0, part.size());
  };
  size_t start = 0;
  for (size_t end = 1; end <= words.size(); ++end) {
    // A single word wider than the box keeps a line to itself. If three words are too wide at end
    // = 3, the first two are pushed and start becomes 2, so the third opens the next line.
    if (end - start > 1 && metrics.Width(text, size, shown(start, end)) > width) {
      out.push_back(shown(start, end - 1));
      start = end - 1;
    }
  }
  // start stays below words.size(), so this last line holds at least one word.
  out.push_back(shown(start, words.size()));
}

TextLines LayOutAt(const Text& text, Vector2 box, int size, TextMetrics& metrics) {
  TextLines laid;
  laid.pixelSize = size;
  for (const std::string& line : SplitAt(text.text, '\n')) {
    if (text.wrap) {
      Wrap(text, line, box.x, size, metrics, laid.lines);
    } else {
      laid.lines.push_back(line);
    }
  }
  // The skip applies between baselines: three lines take one Height and two scaled LineSkips.
  laid.blockHeight = metrics.Height(text, size) +
                     metrics.LineSkip(text, size) * text.lineSpacing * static_cast<float>(laid.lines.size() - 1);
  return laid;
}

bool Fits(const Text& text, const TextLines& laid, Vector2 box, TextMetrics& metrics) {
  if (laid.blockHeight > box.y) return false;
  return std::all_of(laid.lines.begin(), laid.lines.end(), [&](const std::string& line) {
    return metrics.Width(text, laid.pixelSize, line) <= box.x;
  });
}

}  // namespace

TextLines LayOutText(const Text& text, Vector2 box, float pixelsPerUnit, TextMetrics& metrics) {
  // At least one pixel: 10 units at 0.04 pixels each round to 0 and become 1.
  auto pixels = [&](int units) { return std::max(1, static_cast<int>(std::lround(units * pixelsPerUnit))); };
  const int largest = text.fontSize;
  // Without bestFit both limits are equal, so the loop is passed over and the text is laid out
  // once. A minSize above fontSize is treated as fontSize.
  const int smallest = text.bestFit ? std::min(text.minSize, largest) : largest;
  for (int units = largest; units > smallest; --units) {
    TextLines laid = LayOutAt(text, box, pixels(units), metrics);
    if (Fits(text, laid, box, metrics)) return laid;
  }
  return LayOutAt(text, box, pixels(smallest), metrics);
}

}  // namespace engine

// Breaking a label into lines and shrinking it to its rectangle, measured
// by a fixed-pitch font: every code point is half the pixel size wide.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"

using namespace engine;

namespace {

class FixedPitch : public TextMetrics {
 public:
  float Width(const Text&, int pixelSize, const std::string& line) override {
    int codePoints = 0;
    for (char c : line) codePoints += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return 0.5f * static_cast<float>(pixelSize * codePoints);
  }
  float Height(const Text&, int pixelSize) override { return static_cast<float>(pixelSize); }
  float LineSkip(const Text&, int pixelSize) override { return 1.25f * static_cast<float>(pixelSize); }
};

Text Label(std::string s, int fontSize, bool wrap, bool bestFit = false) {
  Text t;
  t.text = std::move(s);
  t.fontSize = fontSize;
  t.wrap = wrap;
  t.bestFit = bestFit;
  t.minSize = 8;
  return t;
}

struct WrapCase {
  const char* name;
  std::string text;
  float width;
  std::vector<std::string> lines;
};

class WrapTest : public ::testing::TestWithParam<WrapCase> {};

// At size 20 a code point is 10 pixels wide.
TEST_P(WrapTest, BreaksBetweenWordsToStayInsideTheWidth) {
  FixedPitch metrics;
  const Text text = Label(GetParam().text, 20, true);
  const TextLines laid = LayOutText(text, {GetParam().width, 1000}, 1, metrics);
  EXPECT_EQ(laid.lines, GetParam().lines);
  EXPECT_EQ(laid.pixelSize, 20);
}

// "ﺏﺍ ﺝﺩ ﻫﻭ": three shaped words in display order; the sentence starts at the right.
const std::string kArabic = "\uFE8F\uFE8D \uFE9D\uFEA9 \uFEEB\uFEED";

INSTANTIATE_TEST_SUITE_P(
    Cases, WrapTest,
    ::testing::Values(WrapCase{"FitsOnOneLine", "aa bb cc", 80, {"aa bb cc"}},
                      WrapCase{"BreaksBeforeTheWordThatOverflows", "aa bb cc", 55, {"aa bb", "cc"}},
                      WrapCase{"ALongWordKeepsALineOfItsOwn", "abcdefghij x", 50, {"abcdefghij", "x"}},
                      WrapCase{"NewLinesStay", "aa\nbb cc dd", 55, {"aa", "bb cc", "dd"}},
                      WrapCase{"ArabicFillsItsFirstLineFromTheRight", kArabic, 55,
                               {"\uFE9D\uFEA9 \uFEEB\uFEED", "\uFE8F\uFE8D"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextLayout, BestFitShrinksUntilTheTextFitsAndStopsAtTheSmallestSize) {
  FixedPitch metrics;
  // "hello" at 40 is 100 wide; 60 pixels hold it at 24.
  EXPECT_EQ(LayOutText(Label("hello", 40, false, true), {60, 100}, 1, metrics).pixelSize, 24);
  // Too narrow for any size: the smallest one, overflowing.
  EXPECT_EQ(LayOutText(Label("hello", 40, false, true), {5, 100}, 1, metrics).pixelSize, 8);
  // Without best fit the size stays, overflowing.
  EXPECT_EQ(LayOutText(Label("hello", 40, false, false), {60, 100}, 1, metrics).pixelSize, 40);
}

TEST(TextLayout, BestFitWithWrapShrinksUntilTheLinesFitTheHeight) {
  FixedPitch metrics;
  // Four words of four letters in a 100 x 50 box: down to 23 each word takes
  // a line and four lines are too high; at 22 two words share a line (99
  // wide) and the two lines are 22 + 27.5 = 49.5 high.
  const TextLines laid = LayOutText(Label("abcd abcd abcd abcd", 40, true, true), {100, 50}, 1, metrics);
  EXPECT_EQ(laid.pixelSize, 22);
  EXPECT_EQ(laid.lines, (std::vector<std::string>{"abcd abcd", "abcd abcd"}));
  EXPECT_FLOAT_EQ(laid.blockHeight, 49.5f);
}

TEST(TextLayout, SizesAreReferencePixelsTimesTheCanvasScale) {
  FixedPitch metrics;
  EXPECT_EQ(LayOutText(Label("hi", 40, false), {1000, 1000}, 0.5f, metrics).pixelSize, 20);
}

}  // namespace

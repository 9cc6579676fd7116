#include "platform/text/ArabicShaper.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// Decodes well-formed UTF-8 so that results are compared code point by code
// point; a byte that cannot start a sequence decodes as U+FFFD.
std::u32string CodePoints(const std::string& utf8) {
  std::u32string out;
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int trailing = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t cp = trailing == 0 ? lead : lead & (0x3F >> trailing);
    for (int k = 1; k <= trailing && i + k < utf8.size(); ++k) {
      cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    out += lead >= 0x80 && lead < 0xC0 ? U'\uFFFD' : cp;
    i += trailing + 1;
  }
  return out;
}

struct ShapeCase {
  const char* name;
  std::string logical;
  ArabicShapeOptions options;
  std::u32string visual;  // leftmost glyph first
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class ShapeArabicLineTest : public testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeArabicLineTest, GivesPresentationFormsInDisplayOrder) {
  const ShapeCase& c = GetParam();
  EXPECT_EQ(CodePoints(ShapeArabicLine(c.logical, c.options)), c.visual);
}

constexpr ArabicShapeOptions kDefaults{};
constexpr ArabicShapeOptions kEasternDigits{.easternArabicDigits = true};
constexpr ArabicShapeOptions kVowelMarks{.showVowelMarks = true};

// Each letter's forms run isolated, final, initial, medial from: alef FE8D,
// beh FE8F, teh FE95, hah FEA1, dal FEA9, thal FEAB, reh FEAD, seen FEB1,
// ain FEC9, qaf FED5, kaf FED9, lam FEDD, meem FEE1, heh FEE9, yeh FEF1,
// teh marbuta FE93. Alef, dal, thal, reh and teh marbuta join only backwards
// and have just the first two. Lam-alef: FEFB isolated, FEFC final.
INSTANTIATE_TEST_SUITE_P(
    Words, ShapeArabicLineTest,
    testing::Values(
        // seen initial + lam-alef final; meem isolated, as alef never joins forward
        ShapeCase{"Salam", "سلام", kDefaults, U"\uFEE1\uFEFC\uFEB3"},
        // reh joins only backwards, so beh starts a new joined group
        ShapeCase{"Arabi", "عربي", kDefaults, U"\uFEF2\uFE91\uFEAE\uFECB"},
        ShapeCase{"Muhammad", "محمد", kDefaults, U"\uFEAA\uFEE4\uFEA4\uFEE3"},
        ShapeCase{"LoneBeh", "ب", kDefaults, U"\uFE8F"},
        ShapeCase{"LamAlefAlone", "لا", kDefaults, U"\uFEFB"},
        // after an alef nothing joins: reh, alef and teh stand alone
        ShapeCase{"Sayyarat", "سيارات", kDefaults, U"\uFE95\uFE8D\uFEAD\uFE8E\uFEF4\uFEB3"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    MixedRuns, ShapeArabicLineTest,
    testing::Values(
        ShapeCase{"NumberInside", "لديك 50 عملة", kDefaults,
                  U"\uFE94\uFEE0\uFEE4\uFECB 50 \uFEDA\uFEF3\uFEAA\uFEDF"},
        ShapeCase{"EasternNumberInside", "لديك 50 عملة", kEasternDigits,
                  U"\uFE94\uFEE0\uFEE4\uFECB \u0665\u0660 \uFEDA\uFEF3\uFEAA\uFEDF"},
        // the number ends the sentence, so it sits leftmost; qaf starts a
        // joined group after reh
        ShapeCase{"EasternNumberLast", "رقم 123", kEasternDigits, U"\u0661\u0662\u0663 \uFEE2\uFED7\uFEAD"},
        // a number first in the sentence is read first, from the right
        ShapeCase{"NumberFirst", "3 سيارات", kDefaults, U"\uFE95\uFE8D\uFEAD\uFE8E\uFEF4\uFEB3 3"},
        ShapeCase{"LatinLast", "مرحبا Tom", kDefaults, U"Tom \uFE8E\uFE92\uFEA3\uFEAE\uFEE3"},
        // an Arabic label stays right to left even when a Latin word leads
        ShapeCase{"LatinFirst", "Tom مرحبا", kDefaults, U"\uFE8E\uFE92\uFEA3\uFEAE\uFEE3 Tom"},
        // the brackets are reversed with the run, so they must be mirrored
        ShapeCase{"Brackets", "عدد (5)", kDefaults, U"(5) \uFEA9\uFEAA\uFECB"},
        ShapeCase{"OutsideBmp", "عربي 🚗", kDefaults, U"\U0001F697 \uFEF2\uFE91\uFEAE\uFECB"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    VowelMarks, ShapeArabicLineTest,
    testing::Values(
        ShapeCase{"FathaDropped", "مَرحبا", kDefaults, U"\uFE8E\uFE92\uFEA3\uFEAE\uFEE3"},
        // the fatha stays after its meem, which still joins across it
        ShapeCase{"FathaKept", "مَرحبا", kVowelMarks, U"\uFE8E\uFE92\uFEA3\uFEAE\uFEE3\u064E"},
        ShapeCase{"ShaddaAndDammaDropped", "مُحَمَّد", kDefaults, U"\uFEAA\uFEE4\uFEA4\uFEE3"},
        // hadha with a superscript alef (U+0670)
        ShapeCase{"SuperscriptAlefDropped", "هٰذا", kDefaults, U"\uFE8D\uFEAC\uFEEB"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShapeArabicLine, LamAlefLeavesNoFiller) {
  for (const char* text : {"لا", "سلام", "السلام عليكم"}) {
    EXPECT_EQ(CodePoints(ShapeArabicLine(text)).find(U'\uFEFF'), std::u32string::npos) << text;
  }
}

TEST(ShapeArabicLine, TextWithoutArabicLettersIsUnchanged) {
  for (const std::string text : {"", "Tarmacrush", "Level 7 (x2)", "50%", "\u064E\u0650"}) {
    for (const ArabicShapeOptions options : {kDefaults, kEasternDigits}) {
      EXPECT_EQ(ShapeArabicLine(text, options), text) << text;
    }
  }
}

TEST(ShapeArabicLine, InvalidUtf8IsReturnedUnchanged) {
  const std::string salam = "سلام";
  for (const std::string& text : {
           salam + "\xD9",                        // truncated at the end
           "\xD9" + salam,                        // lead byte without its continuation
           salam + "\xE0\x80\x80",                // overlong
           salam + "\xED\xA0\x80",                // surrogate
           salam + "\xF4\x90\x80\x80",            // above U+10FFFF
           salam + "\xFF",                        // never valid
           salam.substr(0, salam.size() - 1),     // last letter cut in half
       }) {
    EXPECT_EQ(ShapeArabicLine(text, kEasternDigits), text);
  }
}

}  // namespace
}  // namespace engine

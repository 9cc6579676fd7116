#include "platform/text/ArabicShaper.h"

#include <fribidi.h>

#include <algorithm>
#include <climits>
#include <vector>

namespace engine {
namespace {

// FriBidi's UTF-8 decoder trusts its input (a truncated sequence makes it read
// past the end), so the text is checked strictly first: no overlong forms, no
// surrogates, nothing above U+10FFFF.
bool IsValidUtf8(const std::string& text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = p + text.size();
  while (p < end) {
    const unsigned char lead = *p;
    int trailing;
    unsigned char min2 = 0x80, max2 = 0xBF;  // allowed range of the second byte
    if (lead < 0x80) {
      trailing = 0;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      trailing = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      trailing = 2;
      if (lead == 0xE0) min2 = 0xA0;
      if (lead == 0xED) max2 = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      trailing = 3;
      if (lead == 0xF0) min2 = 0x90;
      if (lead == 0xF4) max2 = 0x8F;
    } else {
      return false;
    }
    if (end - p <= trailing) return false;
    for (int i = 1; i <= trailing; ++i) {
      const unsigned char lo = i == 1 ? min2 : 0x80;
      const unsigned char hi = i == 1 ? max2 : 0xBF;
      if (p[i] < lo || p[i] > hi) return false;
    }
    p += trailing + 1;
  }
  return true;
}

bool IsArabicLetter(FriBidiChar ch) { return fribidi_get_bidi_type(ch) == FRIBIDI_TYPE_AL; }

// The combining marks of the Arabic and Arabic Extended-A blocks; taking them
// from the bidi table keeps spacing signs such as the end-of-ayah mark.
bool IsVowelMark(FriBidiChar ch) {
  const bool inArabicBlocks = (ch >= 0x0600 && ch <= 0x06FF) || (ch >= 0x08A0 && ch <= 0x08FF);
  return inArabicBlocks && fribidi_get_bidi_type(ch) == FRIBIDI_TYPE_NSM;
}

FriBidiChar ToEasternDigit(FriBidiChar ch) { return ch >= '0' && ch <= '9' ? 0x0660 + (ch - '0') : ch; }

}  // namespace

std::string ShapeArabicLine(const std::string& logicalUtf8, ArabicShapeOptions options) {
  if (logicalUtf8.size() > INT_MAX / 4 || !IsValidUtf8(logicalUtf8)) return logicalUtf8;

  std::vector<FriBidiChar> text(logicalUtf8.size());
  text.resize(fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, logicalUtf8.data(),
                                         static_cast<FriBidiStrIndex>(logicalUtf8.size()), text.data()));
  if (std::none_of(text.begin(), text.end(), IsArabicLetter)) return logicalUtf8;

  if (!options.showVowelMarks) std::erase_if(text, IsVowelMark);
  if (options.easternArabicDigits) std::transform(text.begin(), text.end(), text.begin(), ToEasternDigit);

  const auto length = static_cast<FriBidiStrIndex>(text.size());
  std::vector<FriBidiCharType> bidiTypes(text.size());
  std::vector<FriBidiBracketType> bracketTypes(text.size());
  std::vector<FriBidiLevel> levels(text.size());
  std::vector<FriBidiArabicProp> arabicProps(text.size());

  fribidi_get_bidi_types(text.data(), length, bidiTypes.data());
  fribidi_get_bracket_types(text.data(), length, bidiTypes.data(), bracketTypes.data());
  FriBidiParType baseDirection = FRIBIDI_PAR_RTL;
  if (fribidi_get_par_embedding_levels_ex(bidiTypes.data(), bracketTypes.data(), length, &baseDirection,
                                          levels.data()) == 0) {
    return logicalUtf8;
  }

  fribidi_get_joining_types(text.data(), length, arabicProps.data());
  fribidi_join_arabic(bidiTypes.data(), length, levels.data(), arabicProps.data());
  // Mirroring as well as the Arabic forms: a bracket inside a right-to-left run
  // is drawn reversed, so it needs its mirrored glyph to face the right way.
  const FriBidiFlags flags = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;
  fribidi_shape(flags, levels.data(), length, arabicProps.data(), text.data());

  if (fribidi_reorder_line(flags, bidiTypes.data(), length, 0, baseDirection, levels.data(), text.data(),
                           nullptr) == 0) {
    return logicalUtf8;
  }
  // The lam-alef ligature takes the lam's place and leaves this filler in the
  // alef's; a glyph-by-glyph renderer would draw it as a box.
  std::erase(text, FriBidiChar{0xFEFF});

  std::string visual(text.size() * 4 + 1, '\0');
  visual.resize(fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, text.data(),
                                           static_cast<FriBidiStrIndex>(text.size()), visual.data()));
  return visual;
}

}  // namespace engine

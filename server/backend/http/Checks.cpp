/*
 * Validates text from clients before it reaches the stores. The two Checked functions throw
 * BadRequest() and hand back the accepted text, so callers must keep the result; for names it can
 * differ from the input. IsPrintableAscii() only answers yes or no and leaves the refusal to its
 * caller.
 */
#include "http/Checks.h"

#include <cctype>

#include "http/Answers.h"

namespace backend::http {
namespace {

constexpr std::size_t kLongestName = 32;
constexpr std::size_t kLongestBoardName = 64;

// Counts the code points of valid UTF-8 without control characters;
// -1 for anything else.
long CountCodePoints(const std::string& text) {
  long count = 0;
  for (std::size_t i = 0; i < text.size();) {
    unsigned char lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the sequence length, and 0 marks a byte that cannot start
    // one. For C3 A9 the length is 2, the lead contributes 3, and 3 << 6 | 0x29 is U+00E9.
    int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    if (length == 0 || i + length > text.size()) return -1;
    char32_t point = length == 1 ? lead : lead & (0x7f >> length);
    for (int k = 1; k < length; ++k) {
      unsigned char next = static_cast<unsigned char>(text[i + k]);
      if ((next >> 6) != 2) return -1;
      point = point << 6 | (next & 0x3f);
    }
    static constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms, such as C0 80 for U+0000, along with surrogates and values past the
    // end of Unicode. Without the shortest-form test one character could be spelt in several ways.
    if (point < kShortest[length] || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff)) return -1;
    if (point < 0x20 || (point >= 0x7f && point < 0xa0)) return -1;
    i += length;
    ++count;
  }
  return count;
}

}  // namespace

std::string CheckedName(const std::string& name) {
  // Only spaces are trimmed; a tab at either end stays and is refused as a control character. A
  // name of nothing but spaces becomes empty and fails the length test.
  std::size_t first = name.find_first_not_of(' ');
  std::size_t last = name.find_last_not_of(' ');
  std::string trimmed = first == std::string::npos ? "" : name.substr(first, last - first + 1);
  long length = CountCodePoints(trimmed);
  if (length < 1 || static_cast<std::size_t>(length) > kLongestName) {
    throw BadRequest("a name is 1 to 32 characters of text without control characters");
  }
  return trimmed;
}

std::string CheckedBoardName(const std::string& name) {
  bool good = !name.empty() && name.size() <= kLongestBoardName;
  for (unsigned char c : name) {
    good = good && (std::isalnum(c) || c == ' ' || c == '_' || c == '-' || c == '.');
  }
  if (!good) throw BadRequest("a board name is 1 to 64 letters, digits, spaces, '_', '-' or '.'");
  return name;
}

bool IsPrintableAscii(const std::string& text, std::size_t longest) {
  if (text.empty() || text.size() > longest) return false;
  for (unsigned char c : text) {
    // A space is 0x20 and so is refused.
    if (c < 0x21 || c > 0x7e) return false;
  }
  return true;
}

}  // namespace backend::http

#include "platform/ui/InputField.h"

namespace engine {

namespace {
// Cuts after `limit` code points, never inside a UTF-8 sequence.
std::string CutToCodePoints(const std::string& s, int limit) {
  int count = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && count++ == limit) return s.substr(0, i);
  }
  return s;
}
}  // namespace

void InputField::Type(const std::string& typed) {
  text = characterLimit > 0 ? CutToCodePoints(typed, characterLimit) : typed;
  onEndEdit.Invoke();
}

}  // namespace engine

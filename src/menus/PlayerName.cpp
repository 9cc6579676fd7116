/*
 * Picks the name to show, and cleans a typed name before storing it and passing it on. Renaming
 * cleans first, so a blank name is refused before anything is written. The preference is written
 * before the backend call, so an exception there leaves the new name in place.
 */
#include "menus/PlayerName.h"

#include "platform/log/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/social/SocialBackend.h"
#include "prefs/Keys.h"

using namespace engine;
namespace keys = prefs::keys;

namespace menus {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
// In UTF-8 the bytes after a character's first one have the top bits 10, so counting the other
// bytes counts code points.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

std::string PlayerDisplayName() {
  const std::string chosen = PlayerPrefs::GetString(keys::NewDisplayName);
  return chosen.empty() ? PlayerPrefs::GetString(keys::NewGUSTName) : chosen;
}

std::string CleanTypedName(const std::string& typed, int characterLimit) {
  size_t begin = 0, end = typed.size();
  while (begin < end && IsBlank(typed[begin])) ++begin;
  while (end > begin && IsBlank(typed[end - 1])) --end;
  std::string name = typed.substr(begin, end - begin);
  if (characterLimit > 0) {
    int count = 0;
    for (size_t i = 0; i < name.size(); ++i) {
      // The counter equals the limit at the first byte of the code point just past it, so the cut
      // never splits a character. With limit 3, "abcd" is cut at index 3 and leaves "abc".
      if (!IsContinuationByte(name[i]) && count++ == characterLimit) {
        name.erase(i);
        break;
      }
    }
    // The cut may leave a blank at the end.
    while (!name.empty() && IsBlank(name.back())) name.pop_back();
  }
  return name;
}

bool RenamePlayer(const std::string& typed, int characterLimit) {
  const std::string name = CleanTypedName(typed, characterLimit);
  if (name.empty()) return false;
  PlayerPrefs::SetString(keys::NewDisplayName, name);
  Debug::Log("Renaming the player \"" + name + "\"");
  try {
    SocialBackend::Current().ChangeName(name, nullptr);
  } catch (...) {
    // Best effort: the name is kept on the phone either way.
  }
  return true;
}

}  // namespace menus

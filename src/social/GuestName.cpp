#include "social/GuestName.h"

#include "platform/prefs/PlayerPrefs.h"
#include "platform/random/Random.h"
#include "prefs/Keys.h"

namespace social {

using namespace engine;

void GetRandomName(int drawBelow) {
  if (!PlayerPrefs::GetString(prefs::keys::NewGUSTName).empty()) return;
  PlayerPrefs::SetString(prefs::keys::NewGUSTName, "GUEST-" + std::to_string(Random::Range(kGuestNumberFrom, drawBelow)));
}

std::string StoredGuestName() { return PlayerPrefs::GetString(prefs::keys::NewGUSTName, kFallbackGuestName); }

}  // namespace social

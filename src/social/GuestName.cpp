#include "social/GuestName.h"

#include "platform/prefs/PlayerPrefs.h"
#include "platform/random/Random.h"
#include "prefs/Keys.h"

namespace social {

using namespace engine;

void GetRandomName(int drawBelow) {
  if (!PlayerPrefs::GetString(prefs::keys::NewGUSTName).empty()) return;
  // Drawn from a copy of the engine's generator: repeatable with --seed, and
  // the run's own random sequence is the same with or without a new name.
  RandomGenerator draw = Random::Generator();
  PlayerPrefs::SetString(prefs::keys::NewGUSTName, "GUEST-" + std::to_string(draw.Range(kGuestNumberFrom, drawBelow)));
}

std::string StoredGuestName() { return PlayerPrefs::GetString(prefs::keys::NewGUSTName, kFallbackGuestName); }

}  // namespace social

/*
 * Treats a non-empty value other than prefs::kTrue as off, so one switched-off key is enough to
 * make SoundIsOn false.
 */
#include "run/SoundSwitches.h"

#include <string>

#include "platform/prefs/PlayerPrefs.h"
#include "prefs/Consts.h"
#include "prefs/Keys.h"

namespace sound_switches {

bool IsOn(const char* key) {
  const std::string value = engine::PlayerPrefs::GetString(key);
  return value == prefs::kTrue || value.empty();
}

bool SoundIsOn() { return IsOn(prefs::keys::OnOff_MusicS) && IsOn(prefs::keys::OnOff_MusicBGGame); }

}  // namespace sound_switches

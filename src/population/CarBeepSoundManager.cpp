#include "population/CarBeepSoundManager.h"

#include "platform/prefs/PlayerPrefs.h"
#include "platform/random/Random.h"
#include "prefs/Consts.h"
#include "prefs/Keys.h"

using namespace engine;
namespace keys = prefs::keys;

void CarBeepSoundManager::Awake() { inst = this; }

void CarBeepSoundManager::PlayrandomSound() {
  if (PlayerPrefs::GetString(keys::OnOff_MusicBGGame) != prefs::kTrue ||
      PlayerPrefs::GetString(keys::OnOff_MusicS) != prefs::kTrue || carBeepSounds.empty()) {
    return;
  }
  carBeepSounds[static_cast<size_t>(Random::Range(0, static_cast<int>(carBeepSounds.size())))]->Play();
}

/*
 * Publishes the scene's holder through inst in Awake, ahead of the Start calls, and leaves the
 * sounds to Start.
 */
#include "online/CarGameObjectHolder.h"

#include "platform/prefs/PlayerPrefs.h"
#include "prefs/Consts.h"
#include "prefs/Keys.h"
#include "run/SoundSwitches.h"

using namespace engine;

void CarGameObjectHolder::Awake() {
  inst = this;
  PlayerPrefs::SetString(prefs::keys::IsGameOverHappened, prefs::kFalse);
}

void CarGameObjectHolder::Start() {
  if (!sound_switches::IsOn(prefs::keys::OnOff_MusicBGGame)) return;
  for (const Ref<AudioSource>& source : {CarEngineBackSound, OtherCarsBackgroundMusic, CarMusicBackSound}) {
    // An unassigned source is skipped and the others still play.
    if (source) source->Play();
  }
}

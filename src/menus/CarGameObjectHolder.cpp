/*
 * Publishes the scene's holder, resets the stored game-over flag and starts whichever loops are
 * set.
 */
#include "menus/CarGameObjectHolder.h"

#include "platform/prefs/PlayerPrefs.h"
#include "prefs/Consts.h"
#include "prefs/Keys.h"

using namespace engine;
namespace keys = prefs::keys;

void CarGameObjectHolder::Start() {
  inst = this;
  PlayerPrefs::SetString(keys::IsGameOverHappened, prefs::kFalse);
  // The flag is reset above this return, so it is cleared with music off too.
  if (PlayerPrefs::GetString(keys::OnOff_MusicBGGame) != prefs::kTrue) return;
  for (const Ref<AudioSource>& loop : {CarEngineBackSound, CarMusicBackSound, OtherCarsBackgroundMusic}) {
    if (loop) loop->Play();
  }
}

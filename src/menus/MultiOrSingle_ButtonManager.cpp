/*
 * Stores the chosen mode in the preferences before asking for the scene that goes with it, so the
 * value is already set when that scene loads.
 */
#include "menus/MultiOrSingle_ButtonManager.h"

#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/SceneManager.h"
#include "prefs/Keys.h"

using namespace engine;

void MultiOrSingle_ButtonManager::SingleGame() {
  PlayerPrefs::SetString(prefs::keys::MultiGame, "Single");
  SceneManager::LoadScene("MainMenu");
}

void MultiOrSingle_ButtonManager::MultiGame() {
  PlayerPrefs::SetString(prefs::keys::MultiGame, "Multi");
  SceneManager::LoadScene("BluetoothInverseMode");
}

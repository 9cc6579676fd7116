#include "scenes/GameScenes.h"

#include "platform/scene/SceneManager.h"
#include "scenes/bluetooth/BluetoothScenes.h"
#include "scenes/gamemode1inverse/GameMode1InverseScene.h"
#include "scenes/mainmenu/MainMenuPlaceholderScene.h"
#include "scenes/newgameplay/NewGamePlayScene.h"

namespace scenes {

void RegisterGameScenes() {
  engine::SceneManager::Register("NewGamePlay", BuildNewGamePlayScene, NewGamePlayPictures());
  engine::SceneManager::Register("GameMode1_Inverse", BuildGameMode1InverseScene, GameMode1InversePictures());
  engine::SceneManager::Register("BluetoothNormalMode", BuildBluetoothNormalModeScene, BluetoothScenePictures());
  engine::SceneManager::Register("BluetoothInverseMode", BuildBluetoothInverseModeScene, BluetoothScenePictures());
  engine::SceneManager::Register("MainMenu", BuildMainMenuPlaceholderScene);
}

}  // namespace scenes

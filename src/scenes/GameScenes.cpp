/*
 * Ties each scene's name to the function that builds it and, where the scene has one, to its list
 * of pictures; the builders are handed over uncalled.
 */
#include "scenes/GameScenes.h"

#include "platform/scene/SceneManager.h"
#include "scenes/bluetooth/BluetoothScenes.h"
#include "scenes/gamemode1inverse/GameMode1InverseScene.h"
#include "scenes/mainmenu/MainMenuScene.h"
#include "scenes/multiplayer/MultiplayerScene.h"
#include "scenes/newgameplay/NewGamePlayScene.h"
#include "scenes/online/OnlineScenes.h"
#include "scenes/unnynet/UnnyNetExampleScene.h"

namespace scenes {

void RegisterGameScenes() {
  // The name is the constant that kStartScene also aliases, so the scene a plain start opens and
  // the one registered here cannot drift apart.
  engine::SceneManager::Register(kStartSceneName, BuildStartScene);
  // NewGamePlayPictures is passed as a function, whereas the picture lists below are called here
  // and so fixed at registration.
  engine::SceneManager::RegisterPreloading("NewGamePlay", BuildNewGamePlayScene, NewGamePlayPictures);
  engine::SceneManager::Register("GameMode1_Inverse", BuildGameMode1InverseScene, GameMode1InversePictures());
  // Both Bluetooth scenes go through BuildBluetoothScene with different lanes and traffic, so one
  // picture list serves both.
  engine::SceneManager::Register("BluetoothNormalMode", BuildBluetoothNormalModeScene, BluetoothScenePictures());
  engine::SceneManager::Register("BluetoothInverseMode", BuildBluetoothInverseModeScene, BluetoothScenePictures());
  engine::SceneManager::Register("MainMenu", BuildMainMenuScene, MainMenuPictures());
  engine::SceneManager::Register("UnnyNet_Example", BuildUnnyNetExampleScene);
  engine::SceneManager::Register("PhotonRandom_GameScene", BuildPhotonRandomGameScene, OnlineScenePictures());
  engine::SceneManager::Register("PhotonFriend_GameScene", BuildPhotonFriendGameScene, OnlineScenePictures());
  engine::SceneManager::Register("WaitingScene", BuildWaitingScene);
  engine::SceneManager::Register("MultiplayerScene", BuildMultiplayerScene, MultiplayerScenePictures());
}

}  // namespace scenes

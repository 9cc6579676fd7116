#include "scenes/GameScenes.h"

#include "platform/scene/SceneManager.h"
#include "scenes/mainmenu/MainMenuPlaceholderScene.h"
#include "scenes/newgameplay/NewGamePlayScene.h"

namespace scenes {

void RegisterGameScenes() {
  engine::SceneManager::Register("NewGamePlay", BuildNewGamePlayScene, NewGamePlayPictures());
  engine::SceneManager::Register("MainMenu", BuildMainMenuPlaceholderScene);
}

}  // namespace scenes

#include "scenes/GameScenes.h"

#include "platform/scene/SceneManager.h"
#include "scenes/demo/EngineDemoScene.h"

namespace scenes {

void RegisterGameScenes() {
  engine::SceneManager::Register("EngineDemo", BuildEngineDemoScene);
}

}  // namespace scenes

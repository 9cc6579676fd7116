#pragma once
// Every scene of the game, registered by name.
#include "scenes/start/StartScene.h"

namespace scenes {

// The scene a plain start of the game opens.
inline constexpr const char* kStartScene = kStartSceneName;

void RegisterGameScenes();

}  // namespace scenes

#pragma once
// Every scene of the game, registered by name.
namespace scenes {

// The scene a plain start of the game opens.
inline constexpr const char* kStartScene = "EngineDemo";

void RegisterGameScenes();

}  // namespace scenes

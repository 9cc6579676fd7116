#pragma once
// Every scene of the game, registered by name.
namespace scenes {

// The scene a plain start of the game opens: the run, until the splash
// screen and the menus exist.
inline constexpr const char* kStartScene = "NewGamePlay";

void RegisterGameScenes();

}  // namespace scenes

#pragma once
// "MainMenu" until the real menus arrive: the game's name and a Play button
// that starts a single-player run. It is where a run's home button leads.
namespace scenes {

void BuildMainMenuPlaceholderScene();

}  // namespace scenes

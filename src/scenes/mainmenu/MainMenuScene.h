#pragma once
// "MainMenu": the main screen and its sliding panels, the settings and exit
// pop-ups, and the splash overlay of the first menu of a launch.
#include <string>
#include <vector>

namespace scenes {

void BuildMainMenuScene();
// The pictures an asynchronous load of the menu brings in first.
std::vector<std::string> MainMenuPictures();

}  // namespace scenes

#pragma once
// "MultiplayerScene", the two-phone online race (MultiplayerScene.cpp and
// RaceHud.cpp).
#include <string>
#include <vector>

namespace scenes {

// In a room: the race. Outside one (opened straight from the command line):
// the quick start, which finds an opponent and then loads the race.
void BuildMultiplayerScene();
std::vector<std::string> MultiplayerScenePictures();

}  // namespace scenes

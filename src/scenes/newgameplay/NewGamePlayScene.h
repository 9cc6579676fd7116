#pragma once
// The single-player run "NewGamePlay": the road, the lanes, the player's
// car, the in-run display and the panels the car opens when it stops.
#include <string>
#include <vector>

namespace scenes {

void BuildNewGamePlayScene();
// Pictures an asynchronous load of the run fetches first.
std::vector<std::string> NewGamePlayPictures();

}  // namespace scenes

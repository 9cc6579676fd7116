#pragma once
// The single-player run "NewGamePlay": the road, the lanes, the player's
// car, the in-run display and the panels the car opens when it stops.
#include <string>
#include <vector>

namespace scenes {

void BuildNewGamePlayScene();
// Pictures a load of the run fetches first: what the road shows from the
// picture set the stored progress starts it on.
std::vector<std::string> NewGamePlayPictures();

}  // namespace scenes

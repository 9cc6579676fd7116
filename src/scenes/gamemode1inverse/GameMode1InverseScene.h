#pragma once
// "GameMode1_Inverse": the single-player run in inverse mode. The traffic
// drives the player's way and is overtaken, on the textured road: a
// streaming surface that starts on the best surface saved so far and
// brings the next one through a gate at distances 100, 300, 500 and 900,
// saved once the gate passes the car; a roadside strip of grass and trees
// and the road's drop shadow beside it. It keeps a steady pace (the
// surface's stream), on four lanes from the start. Its screens are the
// run's: pause, continue (a rewarded video there grants nothing) and game
// over; restart and continue reload it.
#include <string>
#include <vector>

namespace scenes {

void BuildGameMode1InverseScene();
std::vector<std::string> GameMode1InversePictures();

}  // namespace scenes

#pragma once
// "BluetoothNormalMode" and "BluetoothInverseMode": two players on one
// phone. Two cars on one four-lane road, each steered by the fingers on its
// own half of the screen (player 1 on the left, player 2 on the right); the
// older traffic spawner with its fixed lanes every second with oncoming
// traffic, or every 2 s with traffic driving the players' way on a narrower
// road. A crash ends that player's drive; the one who drives further wins,
// shown on a result panel with restart and home. The demo driver, when it
// runs, steers player 2.
#include <string>
#include <vector>

namespace scenes {

void BuildBluetoothNormalModeScene();
void BuildBluetoothInverseModeScene();
std::vector<std::string> BluetoothScenePictures();

}  // namespace scenes

#pragma once
// The online mode's scenes before the race: the random lobby
// "PhotonRandom_GameScene", the friend lobby "PhotonFriend_GameScene" and
// the waiting room "WaitingScene".
#include <string>
#include <vector>

namespace scenes {

void BuildPhotonRandomGameScene();
void BuildPhotonFriendGameScene();
void BuildWaitingScene();
// The pictures the loader preloads for the lobbies.
std::vector<std::string> OnlineScenePictures();

}  // namespace scenes

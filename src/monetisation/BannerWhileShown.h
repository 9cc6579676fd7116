#pragma once
// Shows the ad controller's banner (at the top of the screen) while its
// object is shown: the run puts it on the pause menu and the game-over
// panel, where the strip covers nothing the player needs. The banner goes
// when the object is hidden or destroyed. An ad-free player gets none
// (GoogleAdMobController::RequestBannerAd).
#include "platform/routines/MonoBehaviour.h"

class BannerWhileShown : public engine::Script<BannerWhileShown> {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

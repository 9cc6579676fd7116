/*
 * Gets a rewarded video under way and sends the best distance when the first menu of the process
 * starts, and later puts an avatar on the other players' pictures.
 */
#include "menus/MainMenuManagerNew.h"

#include <exception>

#include "menus/MainMenuButtonManager.h"
#include "monetisation/GoogleAdMobController.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"

using namespace engine;

void MainMenuManagerNew::Start() {
  if (!firstTime) return;
  // Lowered before the work, so a failed attempt is not repeated by a later menu. An exception in
  // the ad step also skips the report.
  firstTime = false;
  try {
    if (GameObject* ads = GameObject::FindWithTag("AdController")) {
      auto* controller = ads->GetComponent<GoogleAdMobController>();
      if (controller && !controller->GetIsLoadedVideo()) controller->RequestAndLoadRewardedAd();
    }
    MainMenuButtonManager::ReportScoreToLeaderboard();
  } catch (const std::exception& e) {
    Debug::LogError(std::string("Kelm Top3_Manager") + e.what());
  }
}

void MainMenuManagerNew::SetOtherPlayerImages(const SpritePtr& avatar) {
  try {
    for (const Ref<Image>& image : OtherPlayerImages) image->sprite = avatar;
  } catch (const std::exception& e) {
    Debug::LogError(std::string("Kelm Top3_Manager") + e.what());
  }
}

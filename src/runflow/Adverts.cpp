/*
 * Counts the chances for an interstitial between runs and passes advert requests on to the ad
 * controller.
 */
#include "runflow/Adverts.h"

#include "monetisation/GoogleAdMobController.h"
#include "platform/core/GameObject.h"
#include "runflow/ButtonManager.h"

namespace runflow {

namespace {
constexpr int kChancesPerInterstitial = 3;
constexpr const char* kAdControllerTag = "AdController";
}  // namespace

void CountInterstitialChance() {
  // The counter still holds the earlier chances here, so values 3, 6 and 9 ask; a failed request
  // counts all the same.
  const int chance = ButtonManager::AdsCounter;
  if (chance != 0 && chance % kChancesPerInterstitial == 0) {
    try {
      GoogleAdMobController::inst->ShowInterstitialAd();
    } catch (...) {
    }
  }
  ButtonManager::AdsCounter = chance + 1;
}

void ShowRewardedVideo() {
  if (engine::GameObject::FindWithTag(kAdControllerTag)) GoogleAdMobController::inst->ShowRewardedAd();
}

}  // namespace runflow

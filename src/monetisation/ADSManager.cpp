/*
 * Start initialises the SDK and makes one request per ad kind. A request method builds a new ad
 * object, attaches its callbacks before loading and keeps it in a member. The failure and close
 * callbacks call the same method again through a member pointer, so the cycle renews itself
 * without polling.
 */
#include "monetisation/ADSManager.h"

#include "platform/ads/MobileAds.h"
#include "platform/core/Ref.h"
#include "platform/log/Debug.h"

using namespace engine;

namespace {

Ad::Notification Print(std::string what) {
  return [what] { Debug::Log("ADSManager: " + what); };
}

// Logs the failure and asks again through `again` while the manager lives.
Ad::ErrorNotification Retry(Ref<ADSManager> self, void (ADSManager::*again)(), std::string what) {
  return [self, again, what](const AdError& error) {
    Debug::Log("ADSManager: " + what + " failed to load: " + error.message);
    // The Ref is resolved when the callback runs, not when it is made, so one that arrives after
    // the manager is gone only logs.
    if (ADSManager* manager = self.get()) (manager->*again)();
  };
}

// Serves the two full-screen ads, whose closing is the cue to build the next one; the banner has
// no close handler.
Ad::Notification Reload(Ref<ADSManager> self, void (ADSManager::*again)(), std::string what) {
  return [self, again, what] {
    Debug::Log("ADSManager: " + what + " closed");
    if (ADSManager* manager = self.get()) (manager->*again)();
  };
}

}  // namespace

void ADSManager::Start() {
  MobileAds::Initialize(appID);
  RequestBanner();
  RequestRewardBasedVideo();
  RequestInterstitial();
}

void ADSManager::RequestBanner() {
  // This method also runs after a failed load, so the earlier banner is destroyed before its
  // pointer is replaced.
  if (bannerView) bannerView->Destroy();
  bannerView = BannerView::Create(bannerID, AdSize::Banner(), AdPosition::Bottom);
  bannerView->OnAdLoaded = Print("banner loaded");
  bannerView->OnAdFailedToLoad = Retry(this, &ADSManager::RequestBanner, "banner");
  bannerView->LoadAd(AdRequest{});
}

void ADSManager::RequestInterstitial() {
  if (interstitial) interstitial->Destroy();
  interstitial = InterstitialAd::Create(interstitialID);
  interstitial->OnAdLoaded = Print("interstitial loaded");
  interstitial->OnAdFailedToLoad = Retry(this, &ADSManager::RequestInterstitial, "interstitial");
  interstitial->OnAdOpening = Print("interstitial opening");
  interstitial->OnAdClosed = Reload(this, &ADSManager::RequestInterstitial, "interstitial");
  interstitial->LoadAd(AdRequest{});
}

void ADSManager::RequestRewardBasedVideo() {
  // Unlike the other two requests, this one only drops the manager's share of the previous ad and
  // does not call Destroy.
  rewardBasedVideo = RewardedAd::Create(rewardedVideoID);
  rewardBasedVideo->OnAdLoaded = Print("rewarded video loaded");
  rewardBasedVideo->OnAdFailedToLoad = Retry(this, &ADSManager::RequestRewardBasedVideo, "rewarded video");
  rewardBasedVideo->OnAdOpening = Print("rewarded video opening");
  rewardBasedVideo->OnAdClosed = Reload(this, &ADSManager::RequestRewardBasedVideo, "rewarded video");
  rewardBasedVideo->OnUserEarnedReward = [](const Reward& reward) {
    Debug::Log("ADSManager: rewarded " + std::to_string(reward.amount) + " " + reward.type);
  };
  rewardBasedVideo->LoadAd(AdRequest{});
}

void ADSManager::ShowInterstitial() {
  // A call made before loading has finished does nothing and is not remembered for later.
  if (interstitial && interstitial->IsLoaded()) interstitial->Show();
}

void ADSManager::ShowRewardBasedVideo() {
  if (rewardBasedVideo && rewardBasedVideo->IsLoaded()) rewardBasedVideo->Show();
}

/*
 * Loads and shows ads, and pays out for rewarded videos directly rather than through signals. The
 * first Awake starts the SDK and requests the ads; Start then removes the object if the player is
 * ad-free. Handlers on the rewarded video keep a static flag up to date and replace the video as
 * it is used.
 */
#include "monetisation/New_AdsController.h"

#include "monetisation/AdFreeFlags.h"
#include "monetisation/WatchedVideoReward.h"
#include "platform/ads/MobileAds.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/log/Debug.h"

using namespace engine;

void New_AdsController::Awake() {
  // The flag is static and is not reset when its controller is removed, so a later instance starts
  // nothing, even if the first one is gone.
  if (AdsStartedForOnce) return;
  AdsStartedForOnce = true;
  if (TestingAds) {
    AndroidBannerAds = MobileAds::SampleAdUnitId(AdFormat::Banner);
    AndroidInterstitialAds = MobileAds::SampleAdUnitId(AdFormat::Interstitial);
    AndroidRewardBasedVideoAds = MobileAds::SampleAdUnitId(AdFormat::Rewarded);
  }
  MobileAds::Initialize(AndroidAppID);
  RequestInterstitial();
  RequestRewardedAd();
  DontDestroyOnLoad(&gameObject());
}

void New_AdsController::Start() {
  if (IsAdFree()) Destroy(gameObject());
}

void New_AdsController::RequestBanner() {
  if (bannerView) bannerView->Destroy();
  bannerView = BannerView::Create(AndroidBannerAds, AdSize::Banner(), AdPosition::Bottom);
  bannerView->LoadAd(AdRequest{});
}

void New_AdsController::RequestInterstitial() {
  if (interstitial) interstitial->Destroy();
  interstitial = InterstitialAd::Create(AndroidInterstitialAds);
  interstitial->LoadAd(AdRequest{});
}

void New_AdsController::RequestRewardedAd() {
  rewardedAd = RewardedAd::Create(AndroidRewardBasedVideoAds);
  const Ref<New_AdsController> self(this);
  // Shared by the handlers below; the argument says whether to request the next video. The flag is
  // static and is cleared even when the controller is gone, while a request needs it alive.
  const auto cleared = [self](bool requestAgain) {
    isVideoRewordingIsDone = false;
    if (requestAgain && self) self->RequestRewardedAd();
  };
  rewardedAd->OnAdLoaded = [cleared] { cleared(false); };
  rewardedAd->OnAdFailedToLoad = [cleared](const AdError& error) {
    Debug::Log("Rewarded ad failed to load: " + error.message);
    // No new request after a failed load, so a lasting lack of ads does not turn into a loop;
    // ShowRewardedAd asks again.
    cleared(false);
  };
  rewardedAd->OnAdOpening = [cleared] { cleared(true); };
  rewardedAd->OnAdFailedToShow = [cleared](const AdError&) { cleared(false); };
  rewardedAd->OnAdClosed = [cleared] { cleared(true); };
  rewardedAd->OnUserEarnedReward = [self](const Reward&) {
    if (self) self->HandleUserEarnedReward();
  };
  rewardedAd->LoadAd(AdRequest{});
}

void New_AdsController::ShowInterstitial() {
  if (interstitial && interstitial->IsLoaded()) {
    interstitial->Show();
  } else {
    // Unlike ShowRewardedAd, this requests no replacement; that takes a call to
    // RequestInterstitial.
    Debug::Log("Interstitial is not ready yet");
  }
}

void New_AdsController::ShowRewardedAd() {
  if (rewardedAd && rewardedAd->IsLoaded()) {
    rewardedAd->Show();
  } else {
    Debug::Log("Rewarded ad is not ready yet");
    RequestRewardedAd();
  }
}

void New_AdsController::HandleUserEarnedReward() {
  // Stays true only until the next clearing notification, which may be the load of the video
  // requested on the next line. That request precedes the grant, so a failing grant cannot hold it
  // back.
  isVideoRewordingIsDone = true;
  RequestRewardedAd();
  GuardedCall(*this, "HandleUserEarnedReward", GrantWatchedVideoReward);
}

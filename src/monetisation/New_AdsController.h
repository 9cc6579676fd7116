#pragma once
// An older ad controller for scenes that hold it; the game's own code calls
// GoogleAdMobController. Only the first one created starts the SDK with the
// Android app id, asks for an interstitial and a rewarded video and lives
// across scene loads. Any one removes itself before its first frame when
// the player is ad-free. It asks for a new rewarded video whenever one
// opens, closes or pays out, and when ShowRewardedAd finds none loaded.
//
// Scene data: TestingAds.
#include <memory>
#include <string>

#include "monetisation/AdSettings.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/state/ProcessState.h"

class New_AdsController : public engine::Script<New_AdsController> {
 public:
  std::string AndroidAppID = ad_settings::Get(ad_settings::AndroidAppId);
  std::string AndroidBannerAds = ad_settings::Get(ad_settings::AndroidBanner);
  std::string AndroidInterstitialAds = ad_settings::Get(ad_settings::AndroidInterstitial);
  std::string AndroidRewardBasedVideoAds = ad_settings::Get(ad_settings::AndroidRewarded);
  // Replaces the ad-unit ids with the SDK's sample units at creation.
  bool TestingAds = false;

  std::shared_ptr<engine::BannerView> bannerView;
  std::shared_ptr<engine::InterstitialAd> interstitial;
  std::shared_ptr<engine::RewardedAd> rewardedAd;

  // The SDK and the first ads were started by an earlier instance.
  static inline bool AdsStartedForOnce = false;
  // Set by a reward; cleared by every other notification of a rewarded video.
  static inline bool isVideoRewordingIsDone = false;

  void Awake() override;
  void Start() override;

  // A standard banner at the bottom of the screen.
  void RequestBanner();
  void RequestInterstitial();
  void RequestRewardedAd();
  void ShowInterstitial();
  void ShowRewardedAd();
  void HandleUserEarnedReward();
 private:
  static inline const engine::StaticValues statics_{AdsStartedForOnce, isVideoRewordingIsDone};
};

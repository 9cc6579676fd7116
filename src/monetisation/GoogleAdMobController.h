#pragma once
// The ad controller the game calls: it starts the ads SDK, keeps one
// interstitial and one rewarded video loaded, shows them on request and
// grants the reward of a watched video (see WatchedVideoReward.h). The
// ad-free flags "Purchase_AdsOff" and "Promocode_AdsOff" stop interstitials,
// read at each request.
//
// Scene data: an object tagged "AdController" carrying it; TestingAds; the
// seven events, of which OnUserEarnedRewardEvent must lead to
// UserEarnedReward for the reward to be granted. The first one created is
// `inst`; every one lives across scene loads and starts its own ads.
// Callers check for the "AdController" tag before ShowRewardedAd and
// GetIsLoadedVideo, and catch failures of ShowInterstitialAd; they pace
// interstitials with ButtonManager.AdsCounter.
#include <memory>
#include <string>

#include "monetisation/AdSettings.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/state/ProcessState.h"

class GoogleAdMobController : public engine::Script<GoogleAdMobController> {
 public:
  std::string AndroidAppID = ad_settings::Get(ad_settings::AndroidAppId);
  std::string IosAppID = ad_settings::Get(ad_settings::IosAppId);
  std::string AndroidBannerAds = ad_settings::Get(ad_settings::AndroidBanner);
  std::string AndroidInterstitialAds = ad_settings::Get(ad_settings::AndroidInterstitial);
  std::string AndroidRewardBasedVideoAds = ad_settings::Get(ad_settings::AndroidRewarded);
  // Held for the other phone platform; never used.
  std::string IosBannerAds = ad_settings::Get(ad_settings::IosBanner);
  std::string IosInterstitialAds = ad_settings::Get(ad_settings::IosInterstitial);
  std::string IosRewardBasedVideoAds = ad_settings::Get(ad_settings::IosRewarded);
  // Replaces the six ad-unit ids with the SDK's sample units at creation.
  bool TestingAds = false;

  std::shared_ptr<engine::BannerView> bannerView;
  std::shared_ptr<engine::InterstitialAd> interstitialAd;
  std::shared_ptr<engine::RewardedAd> rewardedAd;

  // Raised for the like-named notification of any of the three ads.
  engine::Signal OnAdLoadedEvent;
  engine::Signal OnAdFailedToLoadEvent;
  engine::Signal OnAdOpeningEvent;
  engine::Signal OnAdFailedToShowEvent;
  engine::Signal OnUserEarnedRewardEvent;
  engine::Signal OnAdClosedEvent;
  engine::Signal OnAdLeavingApplicationEvent;

  static inline engine::Ref<GoogleAdMobController> inst;

  void Awake() override;
  void Start() override;

  void RequestBannerAd();
  void DestroyBannerAd();
  void RequestAndLoadInterstitialAd();
  // Shows the loaded interstitial unless the player is ad-free; when none is
  // ready it asks for one, to be shown at a later call.
  void ShowInterstitialAd();
  void DestroyInterstitialAd();
  void RequestAndLoadRewardedAd();
  // Shows the rewarded video whether or not it has finished loading (one
  // that cannot show raises OnAdFailedToShowEvent); asks for one when none.
  void ShowRewardedAd();
  bool GetIsLoadedVideo() const;
  void UserEarnedReward();

 private:
  void HandleInitCompleteAction();
 private:
  static inline const engine::StaticValues statics_{inst};
};

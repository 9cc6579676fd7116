#pragma once
// An older ad controller for scenes that hold it: it starts the SDK, asks
// for a bottom banner, a rewarded video and an interstitial, asks again at
// once for any that fails to load and for a full-screen ad once it closes,
// and only logs what the ads report. It grants nothing.
#include <memory>
#include <string>

#include "monetisation/AdSettings.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"
#include "platform/routines/MonoBehaviour.h"

class ADSManager : public engine::Script<ADSManager> {
 public:
  std::string appID = ad_settings::Get(ad_settings::AndroidAppId);
  std::string bannerID = ad_settings::Get(ad_settings::AndroidBanner);
  std::string interstitialID = ad_settings::Get(ad_settings::AndroidInterstitial);
  std::string rewardedVideoID = ad_settings::Get(ad_settings::AndroidRewarded);

  std::shared_ptr<engine::BannerView> bannerView;
  std::shared_ptr<engine::InterstitialAd> interstitial;
  std::shared_ptr<engine::RewardedAd> rewardBasedVideo;

  void Start() override;

  void RequestBanner();
  void RequestInterstitial();
  void RequestRewardBasedVideo();
  void ShowInterstitial();
  void ShowRewardBasedVideo();
};

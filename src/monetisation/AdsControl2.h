#pragma once
// An older ad controller for scenes that hold it: one instance, kept across
// scene loads, that starts the SDK with its app id and asks for a bottom
// banner, an interstitial and a rewarded video, each request naming one test
// device. Closing either full-screen ad pays 8 coins and asks for a new
// rewarded video. Its ids default to the SDK's sample units. It does not
// look at the ad-free flags.
#include <memory>
#include <string>

#include "monetisation/AdSettings.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/RewardedAd.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/state/ProcessState.h"

class AdsControl2 : public engine::Script<AdsControl2> {
 public:
  std::string appID = engine::MobileAds::SampleAppId();
  std::string bannerID = engine::MobileAds::SampleAdUnitId(engine::AdFormat::Banner);
  std::string interstitialID = engine::MobileAds::SampleAdUnitId(engine::AdFormat::Interstitial);
  std::string rewardedVideoID = engine::MobileAds::SampleAdUnitId(engine::AdFormat::Rewarded);
  // 32 hexadecimal characters.
  std::string testDeviceID = ad_settings::Get(ad_settings::TestDeviceId);

  std::shared_ptr<engine::BannerView> bannerView;
  std::shared_ptr<engine::InterstitialAd> interstitial;
  std::shared_ptr<engine::RewardedAd> rewardBasedVideo;

  static inline engine::Ref<AdsControl2> Instance;

  void Awake() override;
  void Start() override;

  void RequestBanner();
  void RequestInterstitial();
  void RequestRewardBasedVideo();
  // The rewarded video when one is loaded (then asks for the next), else a
  // loaded interstitial (then makes a new one).
  void showAds_RewardAds();

 private:
  engine::AdRequest TestRequest() const;
  void PayForClosedAd();
 private:
  static inline const engine::StaticValues statics_{Instance};
};

/*
 * The first instance registers itself and survives scene loads, then starts the SDK and requests
 * all three ads. Both full-screen ads report their closing to PayForClosedAd, which pays and
 * renews the rewarded video.
 */
#include "monetisation/AdsControl2.h"

#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "prefs/Consts.h"

using namespace engine;
using prefs::Consts;

namespace {
constexpr int kClosedAdCoins = 8;
}  // namespace

void AdsControl2::Awake() {
  // A second instance from a later scene removes itself and returns before it can overwrite
  // Instance.
  if (Instance && Instance.get() != this) {
    Destroy(gameObject());
    return;
  }
  Instance = this;
  DontDestroyOnLoad(&gameObject());
}

void AdsControl2::Start() {
  MobileAds::Initialize(appID);
  RequestBanner();
  RequestInterstitial();
  RequestRewardBasedVideo();
}

AdRequest AdsControl2::TestRequest() const {
  AdRequest request;
  request.testDevices.push_back(testDeviceID);
  return request;
}

void AdsControl2::RequestBanner() {
  if (bannerView) bannerView->Destroy();
  bannerView = BannerView::Create(bannerID, AdSize::Banner(), AdPosition::Bottom);
  bannerView->LoadAd(TestRequest());
}

// The previous interstitial is replaced, not destroyed: one on the screen stays until closed.
void AdsControl2::RequestInterstitial() {
  interstitial = InterstitialAd::Create(interstitialID);
  // The callback holds a Ref and tests it on closing, so nothing is paid once the controller is
  // gone.
  interstitial->OnAdClosed = [self = Ref<AdsControl2>(this)] {
    if (self) self->PayForClosedAd();
  };
  interstitial->LoadAd(TestRequest());
}

void AdsControl2::RequestRewardBasedVideo() {
  rewardBasedVideo = RewardedAd::Create(rewardedVideoID);
  rewardBasedVideo->OnAdClosed = [self = Ref<AdsControl2>(this)] {
    if (self) self->PayForClosedAd();
  };
  rewardBasedVideo->LoadAd(TestRequest());
}

void AdsControl2::showAds_RewardAds() {
  if (rewardBasedVideo && rewardBasedVideo->IsLoaded()) {
    rewardBasedVideo->Show();
    // The member moves on to the next ad while the shown one is still up; the shown ad carries its
    // own close callback.
    RequestRewardBasedVideo();
  } else if (interstitial && interstitial->IsLoaded()) {
    interstitial->Show();
    RequestInterstitial();
  }
}

void AdsControl2::PayForClosedAd() {
  // The coins are added to the stored balance, so 20 becomes 28.
  PlayerPrefs::AddInt(Consts::Money, kClosedAdCoins);
  RequestRewardBasedVideo();
}

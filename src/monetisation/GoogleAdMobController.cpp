/*
 * Requests ads from the SDK, shows them, and passes their notifications on as signals. Start
 * configures and initialises the SDK, and its completion loads the first interstitial and rewarded
 * video. A request builds a new ad object, connects its handlers and only then calls LoadAd, so
 * that no early notification is missed. Banner, interstitial and rewarded video share the same
 * signals, so a listener cannot tell from the signal alone which ad raised it.
 */
#include "monetisation/GoogleAdMobController.h"

#include "monetisation/AdFreeFlags.h"
#include "monetisation/WatchedVideoReward.h"
#include "platform/ads/MobileAds.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"

using namespace engine;

namespace {

using Event = Signal GoogleAdMobController::*;

// SDK notifications reach the controller's events for as long as it lives.
Ad::Notification Raise(Ref<GoogleAdMobController> self, Event event) {
  // The event is a pointer to a member, so one helper serves whichever signal is named, and it is
  // looked up on the controller only when the SDK calls. Holding a Ref rather than `this` lets a
  // late notification find the controller gone and do nothing.
  return [self, event] {
    if (GoogleAdMobController* controller = self.get()) (controller->*event).Invoke();
  };
}

Ad::ErrorNotification RaiseFailure(Ref<GoogleAdMobController> self, Event event, std::string what) {
  return [self, event, what](const AdError& error) {
    // Logged before the controller is looked up, so a failure still reaches the log after the
    // controller is gone.
    Debug::Log(what + ": " + error.message);
    if (GoogleAdMobController* controller = self.get()) (controller->*event).Invoke();
  };
}

}  // namespace

void GoogleAdMobController::Awake() {
  if (!inst) inst = this;
  // The ids are read when an ad object is created, so the swap has to come before the first
  // request, which follows Start.
  if (TestingAds) {
    AndroidBannerAds = IosBannerAds = MobileAds::SampleAdUnitId(AdFormat::Banner);
    AndroidInterstitialAds = IosInterstitialAds = MobileAds::SampleAdUnitId(AdFormat::Interstitial);
    AndroidRewardBasedVideoAds = IosRewardBasedVideoAds = MobileAds::SampleAdUnitId(AdFormat::Rewarded);
  }
  DontDestroyOnLoad(&gameObject());
}

void GoogleAdMobController::Start() {
  MobileAds::SetiOSAppPauseOnBackground(true);
  // Set before Initialize, because the completion requests ads at once and those requests should
  // already run under this configuration.
  RequestConfiguration configuration;  // child-directed treatment left unset
  configuration.testDeviceIds.push_back(RequestConfiguration::kSimulator);
  MobileAds::SetRequestConfiguration(configuration);
  // The SDK hands its completion to the main thread before calling it.
  MobileAds::Initialize([self = Ref<GoogleAdMobController>(this)](const InitializationStatus&) {
    if (self) self->HandleInitCompleteAction();
  });
}

// Neither request reads the ad-free flags, so an ad-free player has an interstitial loaded too;
// ShowInterstitialAd is where it is held back.
void GoogleAdMobController::HandleInitCompleteAction() {
  Debug::Log("Initialization complete");
  RequestAndLoadInterstitialAd();
  RequestAndLoadRewardedAd();
}

void GoogleAdMobController::RequestBannerAd() {
  // A player who became ad-free while a banner was up loses it at the next request.
  if (IsAdFree()) {
    DestroyBannerAd();
    return;
  }
  Debug::Log("Requesting Banner Ad.");
  // Must precede the assignment below, which replaces the pointer through which the old banner can
  // be destroyed.
  DestroyBannerAd();
  bannerView = BannerView::Create(AndroidBannerAds, AdSize::SmartBanner(), AdPosition::Top);
  const Ref<GoogleAdMobController> self(this);
  bannerView->OnAdLoaded = Raise(self, &GoogleAdMobController::OnAdLoadedEvent);
  bannerView->OnAdFailedToLoad =
      RaiseFailure(self, &GoogleAdMobController::OnAdFailedToLoadEvent, "Banner ad failed to load");
  bannerView->OnAdOpening = Raise(self, &GoogleAdMobController::OnAdOpeningEvent);
  bannerView->OnAdClosed = Raise(self, &GoogleAdMobController::OnAdClosedEvent);
  bannerView->OnAdLeavingApplication = Raise(self, &GoogleAdMobController::OnAdLeavingApplicationEvent);
  bannerView->LoadAd(AdRequest{});
}

void GoogleAdMobController::DestroyBannerAd() {
  if (bannerView) bannerView->Destroy();
}

void GoogleAdMobController::RequestAndLoadInterstitialAd() {
  Debug::Log("Requesting Interstitial Ad.");
  DestroyInterstitialAd();
  interstitialAd = InterstitialAd::Create(AndroidInterstitialAds);
  const Ref<GoogleAdMobController> self(this);
  interstitialAd->OnAdLoaded = Raise(self, &GoogleAdMobController::OnAdLoadedEvent);
  interstitialAd->OnAdFailedToLoad =
      RaiseFailure(self, &GoogleAdMobController::OnAdFailedToLoadEvent, "Interstitial ad failed to load");
  interstitialAd->OnAdOpening = Raise(self, &GoogleAdMobController::OnAdOpeningEvent);
  interstitialAd->OnAdClosed = Raise(self, &GoogleAdMobController::OnAdClosedEvent);
  interstitialAd->OnAdLeavingApplication = Raise(self, &GoogleAdMobController::OnAdLeavingApplicationEvent);
  interstitialAd->LoadAd(AdRequest{});
}

void GoogleAdMobController::ShowInterstitialAd() {
  // Returns ahead of the reload as well, so for an ad-free player this call neither shows nor
  // requests anything.
  if (IsAdFree()) return;
  if (interstitialAd && interstitialAd->IsLoaded()) {
    interstitialAd->Show();
    return;
  }
  // Reached when no ad was created, its load failed or it is still loading; in the last case the
  // pending ad is destroyed and loading starts over. Nothing in this class requests the next
  // interstitial after one was shown, so that too falls to a later call here.
  Debug::Log("Interstitial ad is not ready yet");
  RequestAndLoadInterstitialAd();
}

void GoogleAdMobController::DestroyInterstitialAd() {
  if (interstitialAd) interstitialAd->Destroy();
}

void GoogleAdMobController::RequestAndLoadRewardedAd() {
  Debug::Log("Requesting Rewarded Ad.");
  // The previous ad is dropped, not destroyed: one on the screen plays on.
  rewardedAd = RewardedAd::Create(AndroidRewardBasedVideoAds);
  const Ref<GoogleAdMobController> self(this);
  rewardedAd->OnAdLoaded = Raise(self, &GoogleAdMobController::OnAdLoadedEvent);
  rewardedAd->OnAdFailedToLoad =
      RaiseFailure(self, &GoogleAdMobController::OnAdFailedToLoadEvent, "Rewarded ad failed to load");
  rewardedAd->OnAdOpening = Raise(self, &GoogleAdMobController::OnAdOpeningEvent);
  rewardedAd->OnAdFailedToShow =
      RaiseFailure(self, &GoogleAdMobController::OnAdFailedToShowEvent, "Rewarded ad failed to show");
  rewardedAd->OnAdClosed = Raise(self, &GoogleAdMobController::OnAdClosedEvent);
  // The SDK passes a Reward, which the signals do not carry, so its amount and type are dropped
  // here. The grant itself happens only when a listener of the signal calls UserEarnedReward.
  rewardedAd->OnUserEarnedReward = [earned = Raise(self, &GoogleAdMobController::OnUserEarnedRewardEvent)](
                                       const Reward&) { earned(); };
  rewardedAd->LoadAd(AdRequest{});
}

void GoogleAdMobController::ShowRewardedAd() {
  if (!rewardedAd) {
    Debug::Log("Rewarded ad is not ready yet.");
    RequestAndLoadRewardedAd();
    return;
  }
  // Read before Show, since showing can use the ad up: asked afterwards, a video that is playing
  // could count as not ready and be replaced needlessly.
  const bool usable = rewardedAd->IsLoaded();
  rewardedAd->Show();
  // One that was not ready (its load failed or is still under way) raised
  // failed-to-show: the next is asked for now, so that one no-fill does not
  // end video rewards.
  if (!usable) RequestAndLoadRewardedAd();
}

bool GoogleAdMobController::GetIsLoadedVideo() const { return rewardedAd && rewardedAd->IsLoaded(); }

// Grants on each call without looking at rewardedAd, so it should be connected to the reward
// signal once: two connections would pay twice for one video.
void GoogleAdMobController::UserEarnedReward() { GrantWatchedVideoReward(); }

#pragma once
// The ads SDK: start-up and settings that apply to every ad. The ads
// themselves are BannerView, InterstitialAd and RewardedAd.
//
// This build serves test ads from the sandbox in ads/sandbox/: loads answer
// after `ads.loadMs` of engine real time, filled or not as the settings
// `ads.fill` ("always" or "never") and `ads.fill.banner`,
// `ads.fill.interstitial`, `ads.fill.rewarded` (which win for their format)
// decide; full-screen ads appear as a canvas on top of the game with a close
// button named "AdCloseButton" (see sandbox/TestAdArt.h). Every notification
// arrives on the main thread.
#include <functional>
#include <string>

#include "platform/ads/AdTypes.h"

namespace engine {

class MobileAds {
 public:
  using InitializationCallback = std::function<void(const InitializationStatus&)>;

  // Starts the SDK. The start-up runs on a worker thread; its completion is
  // handed to the main thread and called at the input moment of the first
  // frame at which `ads.initMs` of engine real time have passed since this
  // call. Loads may be asked for before it completes.
  static void Initialize(InitializationCallback onComplete);
  // The older form: starts the SDK for an app id, without a completion. A
  // malformed id is logged as an error.
  static void Initialize(const std::string& appId);

  static void SetRequestConfiguration(const RequestConfiguration& configuration);
  static const RequestConfiguration& GetRequestConfiguration();
  // Whether the app pauses (Application::isPaused) while a full-screen ad
  // covers it.
  static void SetiOSAppPauseOnBackground(bool pause);
  static bool iOSAppPauseOnBackground();

  // The SDK's published sample units and app id, for test builds.
  static std::string SampleAdUnitId(AdFormat format);
  static std::string SampleAppId();
  // The form of the SDK's ids: "ca-app-pub-", 16 digits, then "~" and 10
  // digits for an app id or "/" and 10 digits for an ad unit.
  static bool IsAppId(const std::string& id);
  static bool IsAdUnitId(const std::string& id);
};

}  // namespace engine

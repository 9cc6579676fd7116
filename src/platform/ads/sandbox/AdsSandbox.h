#pragma once
// The sandbox's rules: how long the SDK takes, which loads are filled, and
// which full-screen ad is on the screen. Read from the settings at each use:
// a load is filled or not as they stand when it answers.
//
//   ads.initMs      start-up time (default 500)
//   ads.loadMs      time a load takes to answer (default 1000)
//   ads.videoMs     length of a rewarded video (default 3000)
//   ads.fill        "always" or "never"; ads.fill.banner,
//                   ads.fill.interstitial and ads.fill.rewarded win for
//                   their format
//
// Times are engine real time, so a headless run gets the same answers in
// the same frames every time.
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/Ad.h"
#include "platform/ads/AdTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace engine {

class AdsSandbox {
 public:
  static double InitSeconds();
  static double LoadSeconds();
  static double VideoSeconds();
  // How a load is answered when its time has come: nothing when it is
  // filled, else the error (no fill, or an id that is not an ad unit).
  static std::optional<AdError> LoadAnswer(AdFormat format, const std::string& adUnitId);

  // The full-screen ad on the screen, kept alive while its canvas is there.
  // When the game asked the SDK to pause it behind full-screen ads
  // (MobileAds::SetiOSAppPauseOnBackground), the app is paused until the ad
  // is taken down.
  static bool FullScreenAdOnScreen();
  static void PutOnScreen(std::shared_ptr<Ad> ad, Ref<GameObject> canvas);
  // Takes `ad`'s canvas down, if `ad` is the one on the screen.
  static void TakeOffScreen(const Ad& ad);
};

}  // namespace engine

#pragma once
// A full-screen ad shown between two parts of the game.
#include <memory>
#include <string>

#include "platform/ads/FullScreenAd.h"

namespace engine {

class InterstitialAd final : public FullScreenAd {
 public:
  // Sent when the player follows the ad's link out of the game.
  Notification OnAdLeavingApplication;

  static std::shared_ptr<InterstitialAd> Create(std::string adUnitId) {
    return std::shared_ptr<InterstitialAd>(new InterstitialAd(std::move(adUnitId)));
  }

 private:
  explicit InterstitialAd(std::string adUnitId) : FullScreenAd(AdFormat::Interstitial, std::move(adUnitId)) {}
  bool HasLink() const override { return true; }
  std::string FormatName() const override { return "Interstitial"; }
  void LinkFollowed() override { Send(OnAdLeavingApplication); }
};

}  // namespace engine

#pragma once
// A full-screen video the player chooses to watch for a reward. The reward
// is earned when the video has run to its end, before the player closes it;
// the close button appears only then.
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/FullScreenAd.h"

namespace engine {

class RewardedAd final : public FullScreenAd {
 public:
  std::function<void(const Reward&)> OnUserEarnedReward;

  static std::shared_ptr<RewardedAd> Create(std::string adUnitId) {
    return std::shared_ptr<RewardedAd>(new RewardedAd(std::move(adUnitId)));
  }

 private:
  explicit RewardedAd(std::string adUnitId) : FullScreenAd(AdFormat::Rewarded, std::move(adUnitId)) {}
  double VideoSeconds() const override;
  std::string FormatName() const override { return "Rewarded video"; }
  void VideoFinished() override;
};

}  // namespace engine

/*
 * Takes the rewarded ad's video length from the sandbox and sends the reward when the video
 * finishes while the ad is showing.
 */
#include "platform/ads/RewardedAd.h"

#include "platform/ads/sandbox/AdsSandbox.h"

namespace engine {

double RewardedAd::VideoSeconds() const { return AdsSandbox::VideoSeconds(); }

void RewardedAd::VideoFinished() {
  if (state() != State::Showing) return;
  Send(OnUserEarnedReward, Reward{"Reward", 1});
}

}  // namespace engine

/*
 * Counts timer ticks in repeateTimes to switch a looping skeleton animation on and off: two ticks
 * clear the tracks, the third queues the animation and resets the count.
 */
#include "population/CoinTurn_X_Times.h"

namespace {

constexpr float kPeriod = 13.3f;
constexpr int kQuietTicks = 2;
constexpr const char* kAnimation = "animation";

}  // namespace

CoinTurn_X_Times::CoinTurn_X_Times() { RegisterOperation("TurnCoin", &CoinTurn_X_Times::TurnCoin); }

void CoinTurn_X_Times::Start() { InvokeRepeating("TurnCoin", kPeriod, kPeriod); }

void CoinTurn_X_Times::TurnCoin() {
  // Counts 0 and 1 clear, count 2 starts: the first start is the third tick, 3 x 13.3 = 39.9 s
  // after Start.
  if (repeateTimes < kQuietTicks) {
    ++repeateTimes;
    skeletonGraphic->state.ClearTracks();
    return;
  }
  repeateTimes = 0;
  skeletonGraphic->startingAnimation = kAnimation;
  skeletonGraphic->state.AddAnimation(0, kAnimation, true, 0);
}

void CoinTurn_X_Times::StartnewAnimation() {
  skeletonGraphic->startingAnimation = kAnimation;
  skeletonGraphic->state.SetAnimation(0, kAnimation, true);
}

/*
 * Queues the looping animation behind the first on the same track, so it takes over when that one
 * ends; without a skeleton nothing plays.
 */
#include "menus/PlayButton_SpinAnimation.h"

void PlayButton_SpinAnimation::Start() {
  if (!skeleton) return;
  skeleton->startingAnimation = "animation";
  skeleton->state.SetAnimation(0, "animation", false);
  skeleton->startingAnimation = "animation2";
  skeleton->state.AddAnimation(0, "animation2", true, 0);
}

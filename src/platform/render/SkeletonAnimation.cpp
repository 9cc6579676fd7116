/*
 * Starts the configured animation on waking, then hands each frame's game time to the animation
 * state.
 */
#include "platform/render/SkeletonAnimation.h"

#include "platform/time/Time.h"

namespace engine {

void SkeletonAnimation::Awake() {
  if (!startingAnimation.empty()) state.SetAnimation(0, startingAnimation, startingLoop);
}

void SkeletonAnimation::Update() { state.Update(Time::deltaTime()); }

}  // namespace engine

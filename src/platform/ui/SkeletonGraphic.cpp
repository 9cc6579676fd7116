/*
 * Feeds the animation state: the optional starting animation in Awake, then elapsed time each
 * Update.
 */
#include "platform/ui/SkeletonGraphic.h"

#include "platform/time/Time.h"

namespace engine {

void SkeletonGraphic::Awake() {
  if (!startingAnimation.empty()) state.SetAnimation(0, startingAnimation, startingLoop);
}

void SkeletonGraphic::Update() { state.Update(Time::unscaledDeltaTime()); }

}  // namespace engine

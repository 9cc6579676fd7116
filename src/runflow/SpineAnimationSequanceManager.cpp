/*
 * Hands the scene's animation list to the skeleton once at start; entries sharing a track play in
 * list order.
 */
#include "runflow/SpineAnimationSequanceManager.h"

#include "platform/core/GameObject.h"

void SpineAnimationSequanceManager::Start() {
  skeleton = gameObject().GetComponent<engine::SkeletonAnimation>();
  for (const SpineTracks& entry : spineTrack) {
    skeleton->state.AddAnimation(entry.trackNumber, entry.AnimationName, entry.is_loop, 0);
  }
}

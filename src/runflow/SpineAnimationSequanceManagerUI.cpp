/*
 * Starts the scene's animation list on the graphic once. Only the first entry replaces what is
 * playing; later ones are queued, even on other tracks.
 */
#include "runflow/SpineAnimationSequanceManagerUI.h"

#include "platform/core/GameObject.h"

void SpineAnimationSequanceManagerUI::Start() {
  skeleton = gameObject().GetComponent<engine::SkeletonGraphic>();
  for (size_t i = 0; i < spineTrack.size(); ++i) {
    const SpineTracks& entry = spineTrack[i];
    if (i == 0) {
      skeleton->state.SetAnimation(entry.trackNumber, entry.AnimationName, entry.is_loop);
    } else {
      skeleton->state.AddAnimation(entry.trackNumber, entry.AnimationName, entry.is_loop, 0);
    }
  }
}

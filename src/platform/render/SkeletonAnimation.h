#pragma once
// A character or effect in the world animated by named frame animations on
// tracks (AnimationState.h). Plays startingAnimation on track 0 from the
// start when set. Advances on game time.
//
// The window backend draws state.CurrentFrames() in order, each like a
// SpriteRenderer with this object's transform, `color` and sortingOrder.
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/render/AnimationState.h"

namespace engine {

class SkeletonAnimation : public ScriptBase<SkeletonAnimation, Component> {
 public:
  AnimationState state;
  std::string startingAnimation;
  bool startingLoop = true;
  Color color = Color::white();
  int sortingOrder = 0;

  void Awake() override;
  void Update() override;
};

}  // namespace engine

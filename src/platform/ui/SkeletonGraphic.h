#pragma once
// The user-interface twin of SkeletonAnimation: frame animations on tracks
// drawn inside the widget's rectangle. Plays startingAnimation on track 0
// from the start when set. Advances on unscaled time, so menus animate
// while the game is paused.
//
// The window backend draws state.CurrentFrames() in order, each filling
// ScreenRect() with its proportions kept (like an Image with
// preserveAspect), in DrawColor().
#include <string>

#include "platform/render/AnimationState.h"
#include "platform/ui/Graphic.h"

namespace engine {

class SkeletonGraphic : public ScriptBase<SkeletonGraphic, Graphic> {
 public:
  AnimationState state;
  std::string startingAnimation;
  bool startingLoop = true;

  void Awake() override;
  void Update() override;
};

}  // namespace engine

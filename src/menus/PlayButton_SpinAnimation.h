#pragma once
// The play button's animation: "animation" once, then "animation2" looping.
//
// Scene data: skeleton (the button's frame-animated graphic with both animations).
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/SkeletonGraphic.h"

class PlayButton_SpinAnimation : public engine::Script<PlayButton_SpinAnimation> {
 public:
  engine::Ref<engine::SkeletonGraphic> skeleton;
  void Start() override;
};

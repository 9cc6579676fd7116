#pragma once
// Plays a list of animations on the skeletal figure of its object: each
// entry is queued on its track, in list order, behind what plays there.
//
// Scene data: spineTrack; the object carries a SkeletonAnimation.
#include <string>
#include <vector>

#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/SkeletonAnimation.h"

class SpineAnimationSequanceManager : public engine::Script<SpineAnimationSequanceManager> {
 public:
  struct SpineTracks {
    std::string AnimationName;
    int trackNumber = 0;
    bool is_loop = true;
  };

  engine::Ref<engine::SkeletonAnimation> skeleton;
  std::vector<SpineTracks> spineTrack;

  void Start() override;
};

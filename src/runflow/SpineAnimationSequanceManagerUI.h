#pragma once
// The interface twin of SpineAnimationSequanceManager, on a skeletal
// graphic: the first entry replaces what plays on its track at once, the
// following ones are queued in list order.
//
// Scene data: spineTrack; the object carries a SkeletonGraphic.
#include <string>
#include <vector>

#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/SkeletonGraphic.h"

class SpineAnimationSequanceManagerUI : public engine::Script<SpineAnimationSequanceManagerUI> {
 public:
  struct SpineTracks {
    std::string AnimationName;
    int trackNumber = 0;
    bool is_loop = true;
  };

  engine::Ref<engine::SkeletonGraphic> skeleton;
  std::vector<SpineTracks> spineTrack;

  void Start() override;
};

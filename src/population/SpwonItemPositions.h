#pragma once
// The spawn points every spawner of the road shares, one per lane in lane
// order (index 0 the rightmost lane). The road re-places them for three or
// four lanes; this component only holds them.
//
// Scene data: SpwonPositions.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"

class SpwonItemPositions : public engine::Script<SpwonItemPositions> {
 public:
  std::vector<engine::Ref<engine::GameObject>> SpwonPositions;
};

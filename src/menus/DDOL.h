#pragma once
// Keeps its (root) object across scene loads. When its scene is loaded
// again, the copy finds the surviving object of the same name and removes
// itself, so there is never more than one. It acts at creation, so the
// first object wins, as with BGMusicDDOL.
#include "platform/routines/MonoBehaviour.h"

class DDOL : public engine::Script<DDOL> {
 public:
  void Awake() override;
};

#pragma once
// A mode chooser: one player back to the menu, or two on one phone.
#include "platform/routines/MonoBehaviour.h"

class MultiOrSingle_ButtonManager : public engine::Script<MultiOrSingle_ButtonManager> {
 public:
  void SingleGame();
  void MultiGame();
};

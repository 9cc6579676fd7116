#pragma once
// Pauses and resumes everything on the road at once: the pause flags of the
// road, traffic and items, and the spawners' timers.
#include "platform/routines/MonoBehaviour.h"

class SpeedManager : public engine::Script<SpeedManager> {
 public:
  SpeedManager() { RegisterOperation("ResumeEverything", &SpeedManager::ResumeEverything); }

  static void PasuseEverything();
  void ResumeEverything();
};

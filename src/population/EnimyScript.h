#pragma once
// A traffic car (tag "Enimey_Car_Empalance"). For now it carries what the
// run core reads and writes: its own speed and the traffic pause flag.
//
// Scene data: speedcar (the template's own speed until the car draws one).
#include "platform/core/MonoBehaviour.h"

class EnimyScript : public engine::Script<EnimyScript> {
 public:
  // The car's own speed, added to the road speed; 0 once it has been crashed into.
  int speedcar = 0;

  // While true no traffic car updates its velocity (a crash, a pause of everything).
  static inline bool IsPasueEverything = false;
};

#pragma once
// One of a traffic car's three sensors: a trigger on a child two levels
// below the car, named "Traks (1)" (the neighbouring lane towards lane 1),
// "Traks (2)" (the car's own lane ahead) or "Traks (3)" (the neighbouring
// lane away from lane 1). Anything it meets but the player, the screen zone,
// the road walls and the lane volumes marks its lane as blocked for good.
// The car hears every entry of its sensors as its own.
#include "platform/routines/MonoBehaviour.h"

class OtherTracksAvilability : public engine::Script<OtherTracksAvilability> {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};

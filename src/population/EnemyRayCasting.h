#pragma once
// Removes its object when, as it appears, a traffic car or an obstacle lies
// within 10 units straight ahead along its own down direction: something
// created right behind another thing would drive into it at once.
//
// The ray looks for solid things only: the zones and sensors it passes
// through are triggers.
#include "platform/routines/MonoBehaviour.h"

class EnemyRayCasting : public engine::Script<EnemyRayCasting> {
 public:
  void Start() override;
  // The same test along world down, logging what it hit (nothing calls it).
  void HitRayCast();
};

#pragma once
// The wall shown across the road at a crash: it clears away what is about
// to come into view. Coins go one by one (a coin shape keeps its other
// coins); lane sensors are spared.
#include "platform/routines/MonoBehaviour.h"

class GameOverWall_DestroyEverything : public engine::Script<GameOverWall_DestroyEverything> {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(engine::Collision& collision) override;
};

#pragma once
// A coin animation of the in-run display that plays now and then: a timer
// every 13.3 s starts it on every third tick and clears it at the next.
//
// Scene data: skeletonGraphic (with an animation named "animation").
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/SkeletonGraphic.h"

class CoinTurn_X_Times : public engine::Script<CoinTurn_X_Times> {
 public:
  engine::Ref<engine::SkeletonGraphic> skeletonGraphic;
  int repeateTimes = 0;

  CoinTurn_X_Times();

  void Start() override;
  // Timer callback.
  void TurnCoin();
  // Starts the animation at once, looping.
  void StartnewAnimation();
};

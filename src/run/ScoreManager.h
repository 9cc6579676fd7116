#pragma once
// The run's distance and coins: shown while driving, and banked once per
// scene instance when the run stops (coins into the wallet, the distance,
// the best distance).
//
// Scene data: GameView_CurrentScore, HighScore_DistanceText,
// CurrentScoreText, AvilableMoneyScoreText, InScreen_CurrentAmountOfMoney.
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "platform/state/ProcessState.h"

class ScoreManager : public engine::Script<ScoreManager> {
 public:
  engine::Ref<engine::Text> GameView_CurrentScore;
  engine::Ref<engine::Text> HighScore_DistanceText;
  engine::Ref<engine::Text> CurrentScoreText;
  engine::Ref<engine::Text> AvilableMoneyScoreText;
  // The bookkeeping of this scene instance has not run yet.
  bool forOnce = true;
  engine::Ref<engine::Text> InScreen_CurrentAmountOfMoney;

  // Whole seconds of game time driven in this run (written by the player car).
  static inline int CurrentDistanceTraveled = 0;
  static inline int CoinCollectedCounter = 0;
  static inline int GamesPlayed = 0;
  static inline engine::Ref<ScoreManager> inst;

  void Start() override;
  void Update() override;

  void GenerateMoneyReward();
  // Parks the player's car in front of the game-over panel and clears the road.
  static void GameOver();
  // Removes one object of each kind of road traffic and item.
  static void OtherDestroyerOther();
 private:
  static inline const engine::StaticValues statics_{CurrentDistanceTraveled, CoinCollectedCounter, GamesPlayed, inst};
};

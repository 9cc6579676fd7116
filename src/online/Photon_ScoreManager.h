#pragma once
// Distance, score and money of the online race. While racing it shows the
// distance and the money the race is worth (twice the distance: picked-up
// coins do not count online). When the game-over panel opens it shows the
// score, sends it to the other phone, banks the money and the distance, and
// the result is decided once both scores are final (RaceResult.h).
//
// Scene data: the text labels below.
#include <optional>
#include <string>

#include "platform/core/Ref.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/state/ProcessState.h"
#include "platform/ui/Text.h"

class Photon_ScoreManager : public engine::Script<Photon_ScoreManager> {
 public:
  engine::Ref<engine::Text> GameView_CurrentScore;
  engine::Ref<engine::Text> HighScore_DistanceText;
  engine::Ref<engine::Text> CurrentScoreText;
  engine::Ref<engine::Text> AvilableMoneyScoreText;
  engine::Ref<engine::Text> Photon_CurrentScoreText;  // the opponent's score
  engine::Ref<engine::Text> Photon_PlayerName;        // its heading
  engine::Ref<engine::Text> GameOverText;             // the result, shown once decided
  engine::Ref<engine::Text> InScreen_CurrentAmountOfMoney;
  bool forOnce = true;
  // This phone's score, frozen when its panel opened.
  std::optional<int> FinalScore;
  // The opponent's, once its message was taken.
  std::optional<int> OpponentScore;
  bool resultShown = false;

  static inline const char* HighScoreValue = "HighScoreValue";
  static inline const char* MoneySocre1 = "MoneySocre1";
  static inline const char* Distancetraveled = "Distancetraveled";
  static inline int CurrentDistanceTraveled = 0;
  static inline int CoinCollectedCounter = 0;
  static inline engine::Ref<Photon_ScoreManager> inst;

  void Start() override;
  void Update() override;
  void GenerateMoneyReward();
  // The opponent's score and name arrived (already checked).
  void OpponentFinished(int score, const std::string& name);
  static void GameOver();
  static void OtherDestroyerOther();

 private:
  void DecideWhenBothFinal();
  static inline const engine::StaticValues statics_{CurrentDistanceTraveled, CoinCollectedCounter, inst};
};

/*
 * Turns the distance into a score and settles the race against the opponent. Update watches the
 * high-score label, and in the first frame it is active the local score is fixed, sent and banked.
 * The opponent's score can arrive before or after that, so both paths finish in
 * DecideWhenBothFinal. The static methods tidy the scene at the end and leave the scores alone.
 */
#include "online/Photon_ScoreManager.h"

#include <exception>

#include "online/PhotonPlayerController.h"
#include "online/RaceResult.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Animator.h"
#include "prefs/Keys.h"
#include "run/RunTags.h"

using namespace engine;
namespace keys = prefs::keys;

void Photon_ScoreManager::Start() { inst = this; }

void Photon_ScoreManager::Update() {
  GameView_CurrentScore->text = std::to_string(CurrentDistanceTraveled);
  if (HighScore_DistanceText->gameObject().activeInHierarchy() && forOnce) {
    // Cleared at once so that the sending and banking below happen in a single frame, although the
    // label stays active.
    forOnce = false;
    // Distance 45 gives a score of 90, and the same doubled distance is banked as money.
    FinalScore = 2 * CurrentDistanceTraveled;
    CurrentScoreText->text = std::to_string(*FinalScore);
    if (PhotonPlayerController::inst) PhotonPlayerController::inst->Call_RPC_GameOverSendScore(*FinalScore);
    const std::string opponent = PlayerPrefs::GetString(keys::PhotonPlayerName);
    if (!resultShown) Photon_PlayerName->text = (opponent.empty() ? "Player 2" : opponent) + " Score";
    GenerateMoneyReward();
    DecideWhenBothFinal();
  }
  CoinCollectedCounter = 2 * CurrentDistanceTraveled;
  InScreen_CurrentAmountOfMoney->text = std::to_string(CoinCollectedCounter);
}

void Photon_ScoreManager::GenerateMoneyReward() {
  // The guard lives until the method returns, so the money, the distance and a new record are
  // written within one transaction.
  PlayerPrefs::Transaction banking;
  const int money = PlayerPrefs::AddInt(MoneySocre1, 2 * CurrentDistanceTraveled);
  AvilableMoneyScoreText->text = std::to_string(money);
  PlayerPrefs::SetInt(Distancetraveled, CurrentDistanceTraveled);
  // A missing record counts as 0, and an equal distance leaves the record untouched.
  if (PlayerPrefs::GetInt(HighScoreValue, 0) < CurrentDistanceTraveled) {
    PlayerPrefs::SetInt(HighScoreValue, CurrentDistanceTraveled);
  }
  HighScore_DistanceText->text = std::to_string(PlayerPrefs::GetInt(HighScoreValue, 0));
}

// A repeated call would refresh the labels, but resultShown keeps the outcome and the counters as
// they are.
void Photon_ScoreManager::OpponentFinished(int score, const std::string& name) {
  OpponentScore = score;
  Photon_CurrentScoreText->text = std::to_string(score);
  Photon_PlayerName->text = (name.empty() ? "Player 2" : name) + " Score";
  DecideWhenBothFinal();
}

void Photon_ScoreManager::DecideWhenBothFinal() {
  // Whichever score comes second gets past this test. The optionals are tested for presence, not
  // value, so a score of 0 still counts as final.
  if (resultShown || !FinalScore || !OpponentScore) return;
  resultShown = true;
  PlayerPrefs::Transaction counting;
  switch (race_result::Decide(*FinalScore, *OpponentScore)) {
    case race_result::Outcome::Win:
      PlayerPrefs::AddInt(keys::WinCounter, 1);
      GameOverText->text = "YOU WON !";
      break;
    case race_result::Outcome::Lose:
      PlayerPrefs::AddInt(keys::DefetedCounter, 1);
      GameOverText->text = "YOU LOSE !";
      break;
    // A draw changes neither counter.
    case race_result::Outcome::Draw: GameOverText->text = "DRAW !"; break;
  }
  GameOverText->gameObject().SetActive(true);
  Debug::Log("Race result: " + GameOverText->text + " (" + std::to_string(*FinalScore) + " to " +
             std::to_string(*OpponentScore) + ")");
}

void Photon_ScoreManager::GameOver() {
  try {
    GameObject* player = GameObject::FindWithTag(run_tags::Player);
    // Without a tagged player the rest is skipped, OtherDestroyerOther included.
    if (!player) return;
    const Vector3 at = player->transform.position();
    player->transform.SetPosition({at.x, at.y, -2});
    if (auto* animator = player->GetComponent<Animator>()) animator->applyRootMotion = true;
    Debug::Log("GameOverCoro");
    OtherDestroyerOther();
  } catch (const std::exception&) {
  }
}

void Photon_ScoreManager::OtherDestroyerOther() {
  try {
    for (const char* tag : {run_tags::TrafficCar, run_tags::BarrelCan, run_tags::GasCan, run_tags::Spawner,
                            run_tags::OilSpot}) {
      if (GameObject* found = GameObject::FindWithTag(tag)) Destroy(*found);
    }
  } catch (const std::exception&) {
  }
}

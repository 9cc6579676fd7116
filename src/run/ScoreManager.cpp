/*
 * Shows distance and coins every frame and, when the stored game-over flag reads true, banks the
 * run through GenerateMoneyReward. The counters are static and outlive a scene instance, so Start
 * zeroes them for the new run. GameOver is a separate static step that changes the player's depth
 * and then clears the road through OtherDestroyerOther; it banks nothing.
 */
#include "run/ScoreManager.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Animator.h"
#include "prefs/Consts.h"
#include "prefs/Keys.h"
#include "run/RunTags.h"

using namespace engine;
namespace keys = prefs::keys;
using prefs::Consts;

void ScoreManager::Start() {
  inst = this;
  CurrentDistanceTraveled = 0;
  CoinCollectedCounter = 0;
  // Commits the counter updates below together.
  PlayerPrefs::Transaction counters;
  GamesPlayed = PlayerPrefs::AddInt(keys::GamesPlayed, 1);
  PlayerPrefs::SetInt(keys::GamesWin, PlayerPrefs::GetInt(keys::WinCounter, 0));
  PlayerPrefs::SetInt(keys::GamesDefetes, PlayerPrefs::GetInt(keys::DefetedCounter, 0));
}

void ScoreManager::Update() {
  GameView_CurrentScore->text = std::to_string(CurrentDistanceTraveled);
  if (PlayerPrefs::GetString(keys::IsGameOverHappened) == prefs::kTrue && forOnce) {
    // Cleared before banking: the stored flag can still read true on later frames, and a second
    // pass would add the same coins again.
    forOnce = false;
    // The shown score is twice the distance.
    CurrentScoreText->text = std::to_string(2 * CurrentDistanceTraveled);
    GenerateMoneyReward();
  }
  InScreen_CurrentAmountOfMoney->text = std::to_string(CoinCollectedCounter);
}

// The run is banked in one commit: a kill cannot keep its coins and lose
// its distance, or the other way round.
void ScoreManager::GenerateMoneyReward() {
  PlayerPrefs::Transaction bank;
  const int money = PlayerPrefs::AddInt(Consts::Money, CoinCollectedCounter);
  AvilableMoneyScoreText->text = std::to_string(money);
  PlayerPrefs::SetInt(Consts::Distance, CurrentDistanceTraveled);
  const int distance = PlayerPrefs::GetInt(Consts::Distance, 0);
  // A distance of 120 against a best of 100 stores 120; an equal distance writes nothing. The best
  // is the plain distance, not the doubled score.
  if (PlayerPrefs::GetInt(Consts::HighScore, 0) < distance) PlayerPrefs::SetInt(Consts::HighScore, distance);
  HighScore_DistanceText->text = std::to_string(PlayerPrefs::GetInt(Consts::HighScore, 0));
}

// Both clean-ups are best effort: a missing object ends the call quietly.
void ScoreManager::GameOver() {
  try {
    GameObject* player = GameObject::FindWithTag(run_tags::Player);
    if (!player) return;
    const Vector3 at = player->transform.position();
    player->transform.SetPosition({at.x, at.y, -2});
    auto* animator = player->GetComponent<Animator>();
    if (!animator) return;
    animator->applyRootMotion = true;
    // Reached only when both the player and its Animator exist; otherwise the road keeps its
    // objects.
    OtherDestroyerOther();
  } catch (...) {
  }
}

void ScoreManager::OtherDestroyerOther() {
  try {
    for (const char* tag : {run_tags::TrafficCar, run_tags::BarrelCan, run_tags::GasCan, run_tags::Spawner,
                            run_tags::OilSpot, run_tags::CollectedCoin, run_tags::Obstacles,
                            run_tags::SpeedUpPowerUps}) {
      GameObject* found = GameObject::FindWithTag(tag);
      if (!found) return;
      Destroy(found);
    }
  } catch (...) {
  }
}

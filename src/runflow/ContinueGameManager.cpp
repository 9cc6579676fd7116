#include "runflow/ContinueGameManager.h"

#include <cctype>

#include "localisation/LocalizationManager.h"
#include "monetisation/AdRewardTargets.h"
#include "platform/log/Debug.h"
#include "platform/prefs/Counters.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/text/ArabicShaper.h"
#include "platform/time/Time.h"
#include "prefs/Consts.h"
#include "prefs/Keys.h"
#include "run/ScoreManager.h"
#include "run/testmovecar.h"
#include "runflow/Adverts.h"
#include "runflow/ButtonManager.h"
#include "runflow/RunFlowSteps.h"
#include "runflow/SSTools.h"

using namespace engine;
namespace keys = prefs::keys;
using prefs::Consts;

namespace {

constexpr const char* kNotEnoughCoins = "You do not have enough coins";
constexpr const char* kNotEnoughCoinsArabic = "ليس لديك عدد كافي من العملات";
constexpr int kArabic = 1;
constexpr float kVideoButtonRestSeconds = 3;

// Coins of this run that the score class has yet to add to the stored money.
int CoinsStillToBank() {
  const bool stopped = PlayerPrefs::GetString(keys::IsGameOverHappened) == prefs::kTrue;
  const bool banked = !ScoreManager::inst || !ScoreManager::inst->forOnce;
  return stopped && !banked ? ScoreManager::CoinCollectedCounter : 0;
}

}  // namespace

void ContinueGameManager::Awake() {
  inst = this;
  // The ad controller stores this figure as the money: coins still to be
  // banked are left to the score class, so they are counted once.
  AdRewardTargets::AvilableCoins = [] { return BalanceAfterBanking() - CoinsStillToBank(); };
  AdRewardTargets::Restart_Button = [] { inst->Restart_Button(); };
}

int ContinueGameManager::BalanceAfterBanking() {
  return SaturatingAdd(PlayerPrefs::GetInt(Consts::Money, 0), CoinsStillToBank());
}

void ContinueGameManager::StoreBalance(int balance) { PlayerPrefs::SetInt(Consts::Money, balance - CoinsStillToBank()); }

void ContinueGameManager::OnEnable() {
  AvilableCoins = BalanceAfterBanking();
  // The free continue is offered once per installation, taken or not.
  if (PlayerPrefs::GetString(keys::PlayingForOnce_FreeContinue, prefs::kTrue) == prefs::kTrue) {
    PlayerPrefs::SetString(keys::PlayingForOnce_FreeContinue, prefs::kFalse);
    ContinueByCoins_Btn->SetActive(false);
    ContinueFree_Btn->SetActive(true);
  } else {
    ContinueByCoins_Btn->SetActive(true);
    ContinueFree_Btn->SetActive(false);
    CurrentMoneyIcon->SetActive(false);
    ShowBalance();
  }
}

// The shown balance follows the banking of the run's coins.
void ContinueGameManager::Update() {
  AvilableCoins = BalanceAfterBanking();
  if (ContinueByCoins_Btn->activeSelf()) ShowBalance();
}

void ContinueGameManager::ShowBalance() { AvilableCoinText->text = std::to_string(AvilableCoins); }

void ContinueGameManager::OnDisable() {
  // The icon may be gone already when the whole scene is unloading.
  if (CurrentMoneyIcon) CurrentMoneyIcon->SetActive(true);
}

void ContinueGameManager::ContFree() {
  AvilableCoins = BalanceAfterBanking();
  StoreBalance(AvilableCoins);
  runflow::SaveRunTimers();
  Restart_Button();
}

void ContinueGameManager::ContByCoins() {
  AvilableCoins = BalanceAfterBanking();
  if (AvilableCoins - AmountCoins < 0) {
    Debug::LogWarning(kNotEnoughCoins);
    SSTools::ShowMessage(NotEnoughCoinsText(), SSTools::Position::Bottom, SSTools::Duration::TwoSeconds);
    return;
  }
  AvilableCoins -= AmountCoins;
  StoreBalance(AvilableCoins);
  runflow::SaveRunTimers();
  Restart_Button();
}

std::string ContinueGameManager::NotEnoughCoinsText() {
  if (LocalizationManager::GetCurrentLanguage() == kArabic) {
    return ShapeArabicLine(kNotEnoughCoinsArabic, {.showVowelMarks = false, .easternArabicDigits = true});
  }
  std::string text = kNotEnoughCoins;
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

void ContinueGameManager::ContByADS() {
  Debug::Log("Button Clicked 1");
  StartCoroutine(WaitForXSeconds());
  Debug::Log("Button Clicked 2");
}

// The video's reward continues the run through the ad controller; the
// button rests meanwhile so that one press asks for one video.
Routine ContinueGameManager::WaitForXSeconds() {
  PlayerPrefs::SetString(keys::WhoIsEnableInCarShop, "coin");
  runflow::ShowRewardedVideo();
  AdsBtn->interactable = false;
  co_await engine::WaitForSeconds(kVideoButtonRestSeconds);
  AdsBtn->interactable = true;
}

void ContinueGameManager::NoThanks() {
  runflow::ClearRunTimers();
  Restart_Button();
}

void ContinueGameManager::ShowGameOver() {
  GameOverPanel->SetActive(true);
  gameObject().SetActive(false);
}

void ContinueGameManager::Restart_Button() {
  Time::timeScale = 1;
  runflow::ClearRunPauseFlags();
  if (runflow::SoundIsOn() && ButtonManager::inst) ButtonManager::inst->PlayAllSounds();
  runflow::CountInterstitialChance();
  testmovecar::ResetMovementDirection();
  runflow::ReloadActiveScene();
}

#pragma once
// The continue panel, opened by the player's car after a crash: a free
// continue once per installation, then a continue for AmountCoins coins or
// after a rewarded video, or declining. A continue keeps the run's clock and
// reloads the run scene; declining reloads it for a fresh run.
//
// The panel works with the balance as it stands once the run's coins are
// banked. The score class banks them in its first frame after the run
// stops, which can come after the panel opens and even after a press; until
// then the panel counts them in, and it spends coins off the stored balance,
// so those coins are never lost.
//
// Scene data: AvilableCoinText, AdsBtn, CurrentMoneyIcon, GameOverPanel,
// ContinueByCoins_Btn (what the paid offer shows), ContinueFree_Btn (what
// the free offer shows); optionally AmountCoins. Buttons are bound to
// ContFree, ContByCoins, ContByADS, NoThanks and ShowGameOver.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/state/ProcessState.h"

class ContinueGameManager : public engine::Script<ContinueGameManager> {
 public:
  // Price of a continue in coins.
  int AmountCoins = 50;
  // The player's money while the panel is open.
  int AvilableCoins = 0;
  engine::Ref<engine::Text> AvilableCoinText;
  engine::Ref<engine::Button> AdsBtn;
  engine::Ref<engine::GameObject> CurrentMoneyIcon;
  engine::Ref<engine::GameObject> GameOverPanel;
  engine::Ref<engine::GameObject> ContinueByCoins_Btn;
  engine::Ref<engine::GameObject> ContinueFree_Btn;

  static inline engine::Ref<ContinueGameManager> inst;

  // Becomes inst and connects the continue that a watched video pays for.
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  void ContFree();
  void ContByCoins();
  void ContByADS();
  void NoThanks();
  void ShowGameOver();
  // Leaves the panel into the reloaded run scene, with the run's clock as
  // the caller left it.
  void Restart_Button();

  engine::Routine WaitForXSeconds();

  // The refusal shown when the coins do not cover a continue, in the
  // current language.
  static std::string NotEnoughCoinsText();

 private:
  // The balance once the run's coins are banked.
  static int BalanceAfterBanking();
  // Stores `balance` (a balance after banking) as the player's money.
  static void StoreBalance(int balance);
  void ShowBalance();
 private:
  static inline const engine::StaticValues statics_{inst};
};

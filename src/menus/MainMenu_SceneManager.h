#pragma once
// Slides the panels of the main menu in and out and keeps the two
// navigation flags: IsInMainMenu (the main screen is the view the back key
// answers to) and IsCarShopIn. It grants the first-visit bonus and checks
// for internet before the online modes.
//
// Every slide tweens a panel's anchored position over 0.5 s: in is (0, 0);
// the car shop and the internet notice park at the top, the profile below,
// the bonus and change-name panels to the right, the promo-code and
// leaderboard panels and the main screen to the left. The settings and
// exit pop-ups scale in from 0 and out to 0.
//
// Scene data: the panels' rect transforms, the name field (NameField, whose
// characterLimit bounds a typed name), the parking offsets, leaderboardIn,
// SettingDarkPanel. Buttons are bound to the operations.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/state/ProcessState.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class MainMenu_SceneManager : public engine::Script<MainMenu_SceneManager> {
 public:
  engine::Ref<engine::RectTransform> Leaderboard, Promocode, Bouns, ChangePlayerName, PlayerProfile, MainMenu, CarShop,
      InternetConnection;
  engine::Ref<engine::InputField> NameField;
  engine::Ref<engine::Text> NewNameForPlayer;               // the field's text
  engine::Ref<engine::Text> PlaceHoledr_NewNameForPlayer;  // the field's placeholder
  engine::Ref<engine::RectTransform> ExitFromGamePanel, SettingsPanel;
  int LeftTargetPosition = -4000, RightTargetPosition = 4000, TopTargetPosition = 4000, DownTargetPosition = -4000;
  bool leaderboardIn = false;  // closing the profile does not return to the main screen
  bool playerProfileLayout = false;
  engine::Ref<engine::GameObject> SettingDarkPanel;

  static inline engine::Ref<MainMenu_SceneManager> mainMenu_SceneManager;
  static inline bool IsInMainMenu = true;
  static inline bool IsCarShopIn = false;

  static constexpr float kSlideSeconds = 0.5f;
  static constexpr int kBonusCoins = 100;

  void Awake() override { mainMenu_SceneManager = this; }
  void Start() override;

  void MainMenuIn();
  void AllOtherMenuesOut();
  void Bonus();
  void BounsIn();
  void BounsOut();
  void CarShopIN();
  void CarShopOut();
  void PlayerProfileIN();
  void PlayerProfileOut();
  void ChangePlayerName_IN();
  void ChangePlayerName_Out();
  void ChangePlayerName_Out_Cancel();
  void SettingsButtonIn();
  void SettingsButtonOut();
  void Show_ExitGamePanelIn();
  void Dismess_Cancel_ExitGameOut();
  void PromocodeIn();
  void PromocodeOut();
  void LeaderboardIn();
  void LeaderboardOut();
  void LoginIn();
  void LoginOut();
  void MultiPlayerGameIN();
  void MultiPlayerGameIN_VS_Friend();
  void InternetConnectionIn();
  void InternetConnectionOut();

 private:
  void SlideTo(const engine::Ref<engine::RectTransform>& panel, engine::Vector2 to);
  void SlideIn(const engine::Ref<engine::RectTransform>& panel) { SlideTo(panel, {}); }
  void MainScreenToTheLeft();
  void PopUpIn(const engine::Ref<engine::RectTransform>& popUp);
  void PopUpOut(const engine::Ref<engine::RectTransform>& popUp);
  // Saves a typed name (trimmed, within the field's limit; a blank one keeps
  // the old name) and slides the change-name panel out.
  void SaveTypedName();
  void StartOnlineMode(const std::string& scene);
  static void RefreshAllTexts();

  static inline const engine::StaticValues statics_{mainMenu_SceneManager, IsInMainMenu, IsCarShopIn};
};

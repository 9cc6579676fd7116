#pragma once
// The controller of the main menu: the player's profile (guest name, rank,
// runs, distances, coins), the sound, music and car-panel switches, the
// game-mode buttons, the phone's back key and the best-distance report when
// the menu opens. The panels themselves are slid by MainMenu_SceneManager;
// this class fills them.
//
// Scene data: every object, text, slider and audio reference below, and the
// rank thresholds (the defaults are the construction values). Buttons are
// bound to the handlers.
#include <string>
#include <vector>

#include "menus/PlayerRank.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/state/ProcessState.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class MainMenuButtonManager : public engine::Script<MainMenuButtonManager> {
 public:
  engine::Ref<engine::AudioSource> BG_Music;              // taken from the object tagged "BG_Music" at start
  engine::Ref<engine::AudioSource> Start_The_Game_Music;  // the jingle of a run's start
  // The sound switch's faces, then the music switch's: each setting shows on its own pair.
  engine::Ref<engine::GameObject> Off_BG_Music, On_BG_Music, Off_BG_Music1, On_BG_Music1;
  // The garage's messages and its buy and select buttons.
  engine::Ref<engine::GameObject> PurchasedSuccessfuly, Purchasedfailed, PurchasedBeforeGameObject, BuyThisCarFirst,
      SelectedSuccessfully;
  engine::Ref<engine::GameObject> SelectThisCar_Button, BuyThisCar_Button;
  engine::Ref<engine::GameObject> CarContainerPanel;
  // The coin balance on the main screen, the profile and the store.
  engine::Ref<engine::Text> CurrentMoneyText, MainMenuPlayerMoney, StoreCurrentMoneyText;
  int Amateur = 100, Rookie = 300, EXPERIENCED = 500, Professional = 700, Master = 1000, GURU = 1500,
      MasterGURU = 2000;
  engine::Ref<engine::Slider> SliderMainMenuPlayerMoney;  // the rank level, 1 to 7
  engine::Ref<engine::Text> LevelName_MainMenu_PlayerLEVEL;
  engine::Ref<engine::Text> PlayerProfile_Score, GamesPlayedText, HighestScoreText;
  engine::Ref<engine::Slider> YourProgressSlider;
  engine::Ref<engine::Text> YourProgressLevelName, YourProgressLevelPersentage;
  std::vector<engine::Ref<engine::GameObject>> OnLevelImage, OffLevelImage;  // level 1 first
  engine::Ref<engine::Text> PlayerName, PlayerName2;
  int levelNumber = 1;
  int SelectedCarPrice = 0;

  static inline engine::Ref<MainMenuButtonManager> mainMenuButtonManager;
  static inline const std::string CarPurchasedBeforeKey = "CarPurchasedBefore";
  static inline const std::string DriverPurchasedBeforeKey = "DriverPurchasedBefore";
  static inline const std::string SelectedCarKey = "SelectedCarIS";
  static inline const std::string DriverSelectedKey = "DriverSelectedIS";
  // The back key is served; false while the exit question is up.
  static inline bool popup_for_once = true;
  static inline const std::string versionName = "V5 ";
  static inline std::vector<std::string> testArray;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

  void SetPlayerDetails();
  void UpdateTextUI();
  void UpdateScoreText();
  static void ReportScoreToLeaderboard();
  void SetMusicAndCarSelection();
  // Hides the store's messages.
  void DisableAllText();
  // The garage (MainMenuStore.cpp): Buy or Select for the picker's page,
  // and the two buttons' operations with their messages.
  void CheckIfPlayerCanBuyOrNot(int currentPage);
  void Buy_this_Car();
  void Select_this_Car();

  void SoundBGGame();
  void MusicBGGame();
  void SelectedCarSettengsButton();
  void Settings_ArabicButton();
  void Settings_EnglishButton();
  void ExitGame();
  void GameModeNormal();
  void GameModeInverse();
  void Bluetooth_GameModeNormal();
  void Bluetooth_GameModeInverse();
  void GoTOUNNYNETEXAMPLE();

  // Leaderboard lines "time#name#number#score" into the stored top three.
  static void SortArrayOfTimeStamp(std::vector<std::string> arr);

 private:
  menus::RankThresholds Thresholds() const;
  void ShowLevelImages();
  void ShowSoundFaces(bool on);
  void ShowMusicFaces(bool on);
  void PlayStartJingle();
  // Shows one store message and hides the others but the selection's own.
  void ShowOnlyMessage(const engine::Ref<engine::GameObject>& message);
  static void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
  }

  static inline const engine::StaticValues statics_{mainMenuButtonManager, popup_for_once, testArray};
};

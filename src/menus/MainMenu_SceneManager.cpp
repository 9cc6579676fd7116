/*
 * Moves the main menu's panels in and out and keeps the flags that tell the back key where the
 * player is. Start opens either the first-visit bonus or the main screen. Opening a full panel
 * usually pushes the main screen to the left, and closing it goes through MainMenuIn, which brings
 * the main screen back and sends the others out. Sliding panels are moved by SlideTo, while the
 * settings and the exit question are pop-ups that scale and are switched on and off.
 */
#include "menus/MainMenu_SceneManager.h"

#include "localisation/LocalizationManager.h"
#include "menus/CarStoreButtons.h"
#include "menus/MainMenuButtonManager.h"
#include "monetisation/DatabaseManager.h"
#include "menus/PlayerName.h"
#include "menus/ProgressSceneLoader.h"
#include "platform/app/Application.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/tween/SpriteAndUITweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/TransformTweens.h"
#include "prefs/Consts.h"
#include "prefs/Keys.h"

using namespace engine;
namespace keys = prefs::keys;

namespace {

const char* TrueFalse(bool b) { return b ? "True" : "False"; }

// May be null, so callers check it before use.
MainMenuButtonManager* Menu() { return MainMenuButtonManager::mainMenuButtonManager.get(); }

// Pays the bonus once: only while "BounsView" is still 0, so a second tap
// during the slide pays nothing. The coins and the flag are stored together,
// so a killed process neither pays twice nor loses the bonus.
bool PayFirstVisitBonus() {
  PlayerPrefs::Transaction together;
  // Any value but 0 counts as paid, here as in Bonus.
  if (PlayerPrefs::GetInt(keys::BounsView) != 0) return false;
  PlayerPrefs::SetInt(keys::BounsView, 2);
  PlayerPrefs::AddInt(prefs::Consts::Money, MainMenu_SceneManager::kBonusCoins);
  return true;
}

}  // namespace

void MainMenu_SceneManager::Start() {
  IsInMainMenu = true;
  Bonus();
}

void MainMenu_SceneManager::RefreshAllTexts() {
  if (LocalizationManager* texts = LocalizationManager::instance.get()) texts->ChangeAllTexts();
}

// A new slide of a panel replaces the one under way, so quick taps (or a
// tap during the opening slides) cannot leave a panel where an older slide
// was taking it.
void MainMenu_SceneManager::SlideTo(const Ref<RectTransform>& panel, Vector2 to) {
  if (!panel) return;
  KillTweensOf(*panel);
  DOAnchorPos(*panel, to, kSlideSeconds);
}

void MainMenu_SceneManager::MainScreenToTheLeft() {
  SlideTo(MainMenu, {static_cast<float>(LeftTargetPosition), 0});
}

// The object is activated first, and the older scaling is stopped before the scale is set to 0, or
// it could overwrite the starting size.
void MainMenu_SceneManager::PopUpIn(const Ref<RectTransform>& popUp) {
  if (!popUp) return;
  popUp->gameObject().SetActive(true);
  KillTweensOf(popUp->transform());
  popUp->transform().localScale = {0, 0, 1};
  DOScale(popUp->transform(), 1, kSlideSeconds);
}

void MainMenu_SceneManager::PopUpOut(const Ref<RectTransform>& popUp) {
  if (!popUp) return;
  KillTweensOf(popUp->transform());
  DOScale(popUp->transform(), 0, kSlideSeconds);
  // Switched off within the same call, so the back key's activeSelf test no longer finds the
  // pop-up open.
  popUp->gameObject().SetActive(false);
}

// AllOtherMenuesOut does not move the main screen, so the slide started here is left to finish.
void MainMenu_SceneManager::MainMenuIn() {
  Debug::Log(std::string("MainMenuIn - Shop: ") + TrueFalse(IsCarShopIn) + " - InMenu: " + TrueFalse(IsInMainMenu));
  SlideIn(MainMenu);
  IsInMainMenu = true;
  AllOtherMenuesOut();
  RefreshAllTexts();
}

// Sends each panel to its own side and resets both flags as for the main screen. A caller that
// wants IsInMainMenu down or IsCarShopIn up sets it after this call, as CarShopIN does. The
// settings' dimming layer is not touched here.
void MainMenu_SceneManager::AllOtherMenuesOut() {
  IsCarShopIn = false;
  IsInMainMenu = true;
  const float left = static_cast<float>(LeftTargetPosition), right = static_cast<float>(RightTargetPosition);
  const float top = static_cast<float>(TopTargetPosition), down = static_cast<float>(DownTargetPosition);
  SlideTo(CarShop, {0, top});
  SlideTo(PlayerProfile, {0, down});
  SlideTo(Bouns, {right, 0});
  SlideTo(InternetConnection, {0, top});
  SlideTo(ChangePlayerName, {right, 0});
  SlideTo(Promocode, {left, 0});
  SlideTo(Leaderboard, {left, 0});
  if (SettingsPanel) SettingsPanel->gameObject().SetActive(false);
  if (ExitFromGamePanel) ExitFromGamePanel->gameObject().SetActive(false);
}

// Decides the opening screen: a BounsView of 0 shows the bonus, anything else the main screen with
// the bonus panel switched off.
void MainMenu_SceneManager::Bonus() {
  if (PlayerPrefs::GetInt(keys::BounsView) == 0) {
    BounsIn();
  } else {
    MainMenuIn();
    if (Bouns) Bouns->gameObject().SetActive(false);
  }
}

void MainMenu_SceneManager::BounsIn() {
  SlideIn(Bouns);
  MainScreenToTheLeft();
  // With the flag down the back key calls MainMenuIn, which sends the bonus away without paying
  // it. BounsView is then still 0, so the next Start offers it again.
  IsInMainMenu = false;
}

void MainMenu_SceneManager::BounsOut() {
  // Paid before UpdateTextUI at the end, so the coin texts show the new balance.
  PayFirstVisitBonus();
  SlideTo(Bouns, {static_cast<float>(RightTargetPosition), 0});
  MainMenuIn();
  IsInMainMenu = true;
  if (MainMenuButtonManager* menu = Menu()) menu->UpdateTextUI();
}

void MainMenu_SceneManager::CarShopIN() {
  Debug::Log("CarShopIN");
  PlayerPrefs::SetString(keys::WhoIsEnableInCarShop, "car");
  // An open shop is not opened again: AllOtherMenuesOut would first send it out. The mode above is
  // still reset to cars.
  if (IsCarShopIn) {
    IsInMainMenu = false;
    return;
  }
  AllOtherMenuesOut();
  // Set only now, because AllOtherMenuesOut has just cleared it.
  IsCarShopIn = true;
  IsInMainMenu = false;
  SlideIn(CarShop);
  if (CarStoreButtons* tabs = CarStoreButtons::inst.get()) tabs->CarPanelIn();
  MainScreenToTheLeft();
  RefreshAllTexts();
}

void MainMenu_SceneManager::CarShopOut() {
  Debug::Log("CarShopOut");
  PlayerPrefs::SetString(keys::WhoIsEnableInCarShop, "car");
  IsCarShopIn = false;
  IsInMainMenu = true;
  SlideTo(CarShop, {0, static_cast<float>(TopTargetPosition)});
  MainMenuIn();
  if (MainMenuButtonManager* menu = Menu()) {
    // Clears the messages of this visit, so that the next one does not open with an old one.
    menu->DisableAllText();
    menu->UpdateTextUI();
  }
}

// Does not call AllOtherMenuesOut, so a panel already open stays where it is under the profile.
void MainMenu_SceneManager::PlayerProfileIN() {
  playerProfileLayout = true;
  SlideIn(PlayerProfile);
  MainScreenToTheLeft();
  IsInMainMenu = false;
  RefreshAllTexts();
}

// The typed name is saved first, so that closing onto the main screen
// leaves the back key answering as on the main screen.
void MainMenu_SceneManager::PlayerProfileOut() {
  playerProfileLayout = false;
  SaveTypedName();
  SlideTo(PlayerProfile, {0, static_cast<float>(DownTargetPosition)});
  // While leaderboardIn is set the main screen is not brought back, since MainMenuIn would also
  // slide the leaderboard away.
  if (!leaderboardIn) {
    MainMenuIn();
    IsInMainMenu = true;
  }
}

void MainMenu_SceneManager::ChangePlayerName_IN() {
  if (PlaceHoledr_NewNameForPlayer) PlaceHoledr_NewNameForPlayer->text = PlayerPrefs::GetString(keys::NewDisplayName, "Guest");
  SlideIn(ChangePlayerName);
  IsInMainMenu = false;
}

// Takes the typed name if RenamePlayer accepts it, then empties the field and updates both name
// labels. A refused name stays in the field, and the panel slides away either way.
void MainMenu_SceneManager::SaveTypedName() {
  if (NameField && menus::RenamePlayer(NameField->text, NameField->characterLimit)) {
    NameField->text.clear();
    if (MainMenuButtonManager* menu = Menu()) {
      for (const Ref<Text>& label : {menu->PlayerName, menu->PlayerName2}) {
        if (label) label->text = menus::PlayerDisplayName();
      }
    }
  }
  SlideTo(ChangePlayerName, {static_cast<float>(RightTargetPosition), 0});
}

void MainMenu_SceneManager::ChangePlayerName_Out() {
  SaveTypedName();
  // Keeps the flag down, so the back key next leads to the main screen and not to the exit
  // question.
  IsInMainMenu = false;
}

void MainMenu_SceneManager::ChangePlayerName_Out_Cancel() {
  // The text must be emptied here, or PlayerProfileOut would later save the cancelled name through
  // SaveTypedName.
  if (NameField) NameField->text.clear();
  SlideTo(ChangePlayerName, {static_cast<float>(RightTargetPosition), 0});
  IsInMainMenu = false;
}

void MainMenu_SceneManager::SettingsButtonIn() {
  // Has to precede PopUpIn, because it switches the settings panel off.
  AllOtherMenuesOut();
  if (SettingDarkPanel) SettingDarkPanel->SetActive(true);
  PopUpIn(SettingsPanel);
  IsInMainMenu = false;
  // The call above may have closed the exit question, which had silenced the back key; this lets
  // the key work again.
  MainMenuButtonManager::popup_for_once = true;
  RefreshAllTexts();
}

void MainMenu_SceneManager::SettingsButtonOut() {
  if (SettingDarkPanel) SettingDarkPanel->SetActive(false);
  PopUpOut(SettingsPanel);
  IsInMainMenu = true;
  MainMenuButtonManager::popup_for_once = true;
  MainMenuIn();
  RefreshAllTexts();
}

void MainMenu_SceneManager::Show_ExitGamePanelIn() {
  PopUpIn(ExitFromGamePanel);
  IsInMainMenu = true;
  // Silences the back key until the question is cancelled or the settings handlers raise the flag
  // again.
  MainMenuButtonManager::popup_for_once = false;
}

void MainMenu_SceneManager::Dismess_Cancel_ExitGameOut() {
  PopUpOut(ExitFromGamePanel);
  IsInMainMenu = true;
  MainMenuButtonManager::popup_for_once = true;
}

void MainMenu_SceneManager::PromocodeIn() {
  AllOtherMenuesOut();
  IsInMainMenu = false;
  // Closing the settings through AllOtherMenuesOut leaves their dimming layer on, so it is
  // switched off here.
  if (SettingDarkPanel) SettingDarkPanel->SetActive(false);
  MainScreenToTheLeft();
  SlideIn(Promocode);
}

void MainMenu_SceneManager::PromocodeOut() {
  IsInMainMenu = true;
  SlideTo(Promocode, {static_cast<float>(LeftTargetPosition), 0});
  MainMenuIn();
  if (DatabaseManager* promo = DatabaseManager::inst.get()) promo->ClearText();
}

void MainMenu_SceneManager::LeaderboardIn() {
  Debug::Log("LeaderboardIn");
  // Also sends the leaderboard itself out, so SlideIn has to come after it.
  AllOtherMenuesOut();
  MainScreenToTheLeft();
  SlideIn(Leaderboard);
}

void MainMenu_SceneManager::LeaderboardOut() {
  Debug::Log("LeaderboardOut");
  SlideTo(Leaderboard, {static_cast<float>(LeftTargetPosition), 0});
  MainMenuIn();
}

// Only moves the main screen aside and lowers the flag; no login panel is slid here.
void MainMenu_SceneManager::LoginIn() {
  MainScreenToTheLeft();
  IsInMainMenu = false;
}

void MainMenu_SceneManager::LoginOut() {
  MainMenuIn();
  IsInMainMenu = true;
}

void MainMenu_SceneManager::StartOnlineMode(const std::string& scene) {
  // Checked before the mode is stored, so an attempt without a connection leaves the stored game
  // mode unchanged.
  if (Application::internetReachability() == NetworkReachability::NotReachable) {
    InternetConnectionIn();
    return;
  }
  PlayerPrefs::SetString(keys::MultiGame, "Multi");
  ProgressSceneLoader::LoadWithProgress(scene);
}

void MainMenu_SceneManager::MultiPlayerGameIN() { StartOnlineMode("PhotonRandom_GameScene"); }
void MainMenu_SceneManager::MultiPlayerGameIN_VS_Friend() { StartOnlineMode("PhotonFriend_GameScene"); }

// Leaves the main screen in place, so InternetConnectionOut needs only to slide this panel away.
void MainMenu_SceneManager::InternetConnectionIn() {
  IsInMainMenu = false;
  SlideIn(InternetConnection);
}

void MainMenu_SceneManager::InternetConnectionOut() {
  IsInMainMenu = true;
  SlideTo(InternetConnection, {0, static_cast<float>(TopTargetPosition)});
}

/*
 * Runs the garage's tab switching and its rewarded video button. A Show method makes its panel
 * active and calls the matching In method, which slides that panel to the centre, marks its tab
 * and sends the other two panels out. Panels sent out stay active off screen; only
 * DisableALLShopPanel deactivates them. The car and driver pickers are reached through their
 * static instances and skipped when absent. The preference WhoIsEnableInCarShop carries the
 * current mode to other code.
 */
#include "menus/CarStoreButtons.h"

#include <exception>
#include <string>

#include "localisation/LocalizationManager.h"
#include "localisation/SetArabicFont.h"
#include "menus/DriversScrollSnapRect.h"
#include "menus/MainMenuButtonManager.h"
#include "menus/ScrollSnapRect.h"
#include "menus/StorePageDisplay.h"
#include "monetisation/GoogleAdMobController.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/text/ArabicShaper.h"
#include "platform/tween/SpriteAndUITweens.h"
#include "platform/tween/TransformTweens.h"
#include "prefs/Keys.h"

using namespace engine;
namespace keys = prefs::keys;

namespace {

constexpr const char* kAdControllerTag = "AdController";

void Show(const Ref<GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

void Show(const Ref<RectTransform>& panel, bool shown) {
  if (panel) panel->gameObject().SetActive(shown);
}

// A new slide of a panel replaces the one under way.
void Slide(const Ref<RectTransform>& panel, Vector2 to) {
  if (!panel) return;
  // Without this, a quick change of tab would leave two tweens pulling the same panel to different
  // places.
  KillTweensOf(panel->transform());
  DOAnchorPos(*panel, to, CarStoreButtons::kSlideSeconds);
}

void HideStoreMessages() {
  if (MainMenuButtonManager* menu = MainMenuButtonManager::mainMenuButtonManager.get()) menu->DisableAllText();
}

void SetMode(const char* mode) { PlayerPrefs::SetString(keys::WhoIsEnableInCarShop, mode); }

}  // namespace

void CarStoreButtons::Start() {
  inst = this;
  // The garage opens on the car tab. The Arabic video lines stay hidden until the coin tab chooses
  // a language.
  ShowCarPanel();
  for (const Ref<Text>& line : AR_WatchAdsVideo) {
    if (line) line->gameObject().SetActive(false);
  }
}

void CarStoreButtons::ShowActiveTab(const std::vector<Ref<GameObject>>& active) {
  for (const auto* tab : {&Car_Button, &Driver_Button, &Coin_Button}) {
    // Tabs are told apart by address, so the caller must pass one of the three member vectors
    // itself; a copy would match none and show every tab as normal.
    const bool on = tab == &active;
    if (tab->size() > 0) Show((*tab)[0], !on);
    if (tab->size() > 1) Show((*tab)[1], on);
  }
}

void CarStoreButtons::ShowCarPanel() {
  Show(ButtomButton, true);
  // The panel is activated before it slides in, because DisableALLShopPanel may have switched it
  // off.
  Show(CarPanel, true);
  Show(CarNameText, true);
  CarPanelIn();
  SetMode("car");
  HideStoreMessages();
}

void CarStoreButtons::CarPanelIn() {
  // The price line is refreshed because the driver tab may have written its own price there.
  if (ScrollSnapRect* cars = ScrollSnapRect::inst.get()) cars->SetCarPriceText();
  Slide(CarPanel, {});
  ShowActiveTab(Car_Button);
  DriverPanelOut();
  CoinPanelOut();
}

void CarStoreButtons::ShowPlayerPanel() {
  Show(ButtomButton, true);
  Show(PlayerPanel, true);
  Show(CarNameText, true);
  SetMode("driver");
  DriverPanelIn();
  HideStoreMessages();
}

void CarStoreButtons::DriverPanelIn() {
  if (DriversScrollSnapRect* drivers = DriversScrollSnapRect::scrollSnapRect.get()) drivers->SetDriverPriceText();
  Slide(PlayerPanel, {});
  ShowActiveTab(Driver_Button);
  CarPanelOut();
  CoinPanelOut();
}

void CarStoreButtons::ShowCoinPanel() {
  // The bottom buttons are hidden here, and the other tabs and DisableALLShopPanel show them
  // again.
  Show(ButtomButton, false);
  HideStoreMessages();
  Show(CoinPanel, true);
  Show(CarNameText, false);
  CoinPanelIn();
  ShowVideoOffer();
  GoogleAdMobController* ads = GoogleAdMobController::inst.get();
  // Loads a video ahead of the press, and only when the tagged controller object and its instance
  // both exist and no video is ready.
  if (GameObject::FindWithTag(kAdControllerTag) && ads && !ads->GetIsLoadedVideo()) ads->RequestAndLoadRewardedAd();
  if (LocalizationManager* texts = LocalizationManager::instance.get()) texts->DoLocalizationAgain();
}

// Shows the offer in one language and hides the other. English uses a single text, Arabic two
// lines filled from the top.
void CarStoreButtons::ShowVideoOffer() {
  const bool arabic = store::PickerLanguage() == 1;
  if (WatchAdsVideo_EN) WatchAdsVideo_EN->gameObject().SetActive(!arabic);
  const char* lines[] = {"شاهد فيديو", "مقابل 8 قطع نقدية!"};
  const SetArabicFont* fonts = SetArabicFont::inst.get();
  for (size_t i = 0; i < AR_WatchAdsVideo.size(); ++i) {
    Text* line = AR_WatchAdsVideo[i].get();
    if (!line) continue;
    line->gameObject().SetActive(arabic);
    // A line beyond the two texts is still shown in Arabic but keeps the text it has.
    if (!arabic || i >= std::size(lines)) continue;
    line->text = ShapeArabicLine(lines[i]);
    line->font = fonts ? fonts->NewArabicFont : "arabic";
    line->bold = true;
  }
}

void CarStoreButtons::CoinPanelIn() {
  if (ScrollSnapRect* cars = ScrollSnapRect::inst.get()) {
    // Both looks of the car picker's selection mark are hidden, since no car is on show in the
    // coin tab.
    Show(cars->ChoosenCar_Select_on, false);
    Show(cars->ChoosenCar_Select_off, false);
  }
  // Puts the car list's vertical offset back to 0 and keeps x, which holds the horizontal
  // position.
  if (CarContent) CarContent->anchoredPosition = {CarContent->anchoredPosition.x, 0};
  Slide(CoinPanel, {});
  ShowActiveTab(Coin_Button);
  CarPanelOut();
  DriverPanelOut();
}

void CarStoreButtons::CarPanelOut() { Slide(CarPanel, {kParkedX, 0}); }
void CarStoreButtons::DriverPanelOut() { Slide(PlayerPanel, {kParkedX, 0}); }
void CarStoreButtons::CoinPanelOut() { Slide(CoinPanel, {kParkedX, 0}); }

// Switches the panels off at once, without a slide. Their positions stay as they were, and the
// next Show method slides its panel from there.
void CarStoreButtons::DisableALLShopPanel() {
  Show(ButtomButton, true);
  Show(CarPanel, false);
  Show(CoinPanel, false);
  Show(PlayerPanel, false);
  Show(CarNameText, false);
  SetMode("Disable");
  HideStoreMessages();
}

void CarStoreButtons::ShowAdsBtn() {
  Debug::Log("Button Clicked 1");
  StartCoroutine(WaitForXSeconds());
  Debug::Log("Button Clicked 2");
}

// One press asks for one video: the buttons rest while it comes.
Routine CarStoreButtons::WaitForXSeconds() {
  for (const Ref<Button>& button : {AdsButton, ButtomButton2}) {
    if (button) button->interactable = false;
  }
  SetMode("coin");
  // An exception is caught and logged here so that the routine goes on to enable the buttons
  // again; otherwise they would stay disabled.
  try {
    GoogleAdMobController::inst->ShowRewardedAd();
  } catch (const std::exception& e) {
    Debug::LogError(std::string("Show ads") + e.what());
  }
  // The rest is a fixed 3 seconds and does not wait for the video to finish.
  co_await WaitForSeconds(kVideoButtonRestSeconds);
  for (const Ref<Button>& button : {AdsButton, ButtomButton2}) {
    if (button) button->interactable = true;
  }
}

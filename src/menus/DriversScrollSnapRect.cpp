/*
 * Drives the driver page of the shop on top of SnapPager. Enabling it sets the store mode and the
 * paging, then fills the texts and markers through SetDriverPriceText, which also runs from
 * OnPageChanged. Which buttons show is decided by the store helpers and MainMenuButtonManager,
 * which read the store mode from the preferences.
 */
#include "menus/DriversScrollSnapRect.h"

#include <exception>

#include "menus/MainMenuButtonManager.h"
#include "menus/StorePageDisplay.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/text/ArabicShaper.h"
#include "prefs/Keys.h"

using namespace engine;
namespace keys = prefs::keys;

void DriversScrollSnapRect::Awake() {
  if (!scrollSnapRect) scrollSnapRect = this;
}

void DriversScrollSnapRect::OnEnable() {
  currentPage_ = 0;
  // Written before the buttons are checked, because CheckIfPlayerCanBuyOrNot reads this mode to
  // choose between cars and drivers.
  PlayerPrefs::SetString(keys::WhoIsEnableInCarShop, "driver");
  InitialisePaging();
  Debug::Log("Current Page" + std::to_string(currentPage_));
  SetDriverPriceText();
  try {
    MainMenuButtonManager::mainMenuButtonManager->CheckIfPlayerCanBuyOrNot(currentPage_);
  } catch (const std::exception&) {
  }
}

void DriversScrollSnapRect::OnDisable() { PlayerPrefs::SetString(keys::WhoIsEnableInCarShop, "none"); }

void DriversScrollSnapRect::NextScreen() {
  SnapPager::NextScreen();
  Debug::Log("Current Page" + std::to_string(currentPage_));
}

void DriversScrollSnapRect::PreviousScreen() {
  SnapPager::PreviousScreen();
  Debug::Log("Current Page" + std::to_string(currentPage_));
}

void DriversScrollSnapRect::SetDriverPriceText() {
  const int page = currentPage_;
  const int language = store::PickerLanguage();
  std::string name;
  try {
    // A page past the end of the list makes at() throw; the name is then empty, and the price is
    // still shown. A language other than 0 or 1 also leaves the name empty.
    if (language == 0) name = EN_DriverNames_Array.at(static_cast<size_t>(page));
    if (language == 1) name = ShapeArabicLine(AR_DriverNames_Array.at(static_cast<size_t>(page)));
  } catch (const std::exception&) {
    Debug::LogWarning("DriverWarning");
    name.clear();
  }
  const int price = store::DriverPrice(page);
  try {
    DriverNameText->text = name;
    DriverPriceText->text = price != 0 ? std::to_string(price) : store::FreeLabel(language);
  } catch (const std::exception&) {
  }
  // With no stored choice the free driver counts as the selected one.
  if (page == PlayerPrefs::GetInt(keys::DriverSelectedIS, store::kFreeDriver)) {
    ChoosenDriver_Selected_true();
  } else {
    ChoosenDriver_Selected_false();
  }
  try {
    store::RefreshMessagesAndButtons(page);
  } catch (const std::exception&) {
  }
}

void DriversScrollSnapRect::ChoosenDriver_Selected_true() {
  store::ShowSelectionMarker(ChoosenCar_Select_on, ChoosenCar_Select_off, SelectThisDriverButton_base, true);
}

void DriversScrollSnapRect::ChoosenDriver_Selected_false() {
  store::ShowSelectionMarker(ChoosenCar_Select_on, ChoosenCar_Select_off, SelectThisDriverButton_base, false);
}

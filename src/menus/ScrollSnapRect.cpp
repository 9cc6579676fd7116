/*
 * Fills the car picker's texts, sliders and marker from the page the base pager is on. Paging
 * itself stays in SnapPager, which sets currentPage_ and then calls OnPageChanged; that refreshes
 * the abilities first and the price, marker and buttons after them. OnEnable rebuilds the paging
 * on each activation, so the layout follows the current children and view size.
 */
#include "menus/ScrollSnapRect.h"

#include <exception>

#include "menus/MainMenuButtonManager.h"
#include "menus/StorePageDisplay.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "prefs/Keys.h"

using namespace engine;
namespace keys = prefs::keys;

// Claims inst only while it is empty, whereas Start overwrites scrollSnapRect, so with several
// pickers the two can point to different ones.
void ScrollSnapRect::Awake() {
  if (!inst) inst = this;
}

void ScrollSnapRect::Start() {
  scrollSnapRect = this;
  SnapPager::Start();
}

void ScrollSnapRect::OnEnable() {
  currentPage_ = 0;
  // Stored before InitialisePaging, because setting the starting page there already runs
  // OnPageChanged and its button refresh.
  PlayerPrefs::SetString(keys::WhoIsEnableInCarShop, "car");
  InitialisePaging();
  if (MainMenuButtonManager* menu = MainMenuButtonManager::mainMenuButtonManager.get()) {
    menu->CheckIfPlayerCanBuyOrNot(store::kFreeCar);
  }
  // The refresh inside InitialisePaging ran before the call for the free car above, and not at all
  // when there are no pages; this one covers both cases.
  CarFeature_ChangeSliders(currentPage_);
  SetCarPriceText();
}

void ScrollSnapRect::OnDisable() { PlayerPrefs::SetString(keys::WhoIsEnableInCarShop, "none"); }

void ScrollSnapRect::NextScreen() {
  SnapPager::NextScreen();
  Debug::Log("Current Page" + std::to_string(currentPage_));
}

void ScrollSnapRect::PreviousScreen() {
  SnapPager::PreviousScreen();
  Debug::Log("Current Page" + std::to_string(currentPage_));
}

void ScrollSnapRect::OnPageChanged() {
  CarFeature_ChangeSliders(currentPage_);
  SetCarPriceText();
}

void ScrollSnapRect::CarFeature_ChangeSliders(int CurrentCar) {
  if (const auto a = store::AbilitiesOf(CurrentCar)) {
    DamageToleranceValue = a->DamageToleranceValue;
    CarFixValue = a->CarFixValue;
    OilViscosityValue = a->OilViscosityValue;
    FulePowerValue_Slider = a->FulePowerValue_Slider;
    FulePowerValue_Order = a->FulePowerValue_Order;
  }
  const int shown[] = {DamageToleranceValue, CarFixValue, OilViscosityValue, FulePowerValue_Slider};
  // Stops at the shorter of the two lists: sliders beyond the four values stay as they are, and
  // missing ones are skipped.
  for (size_t i = 0; i < CarFeatureSliders.size() && i < std::size(shown); ++i) {
    if (CarFeatureSliders[i]) CarFeatureSliders[i]->SetValue(static_cast<float>(shown[i]));
  }
}

void ScrollSnapRect::SetCarPriceText() {
  const int page = currentPage_;
  const int price = store::CarPrice(page);
  const std::string name = page >= 0 && page < static_cast<int>(NewCarNamesArray.size())
                               ? NewCarNamesArray[static_cast<size_t>(page)]
                               : std::string();
  if (price != 0) {
    if (CarPriceText) CarPriceText->text = std::to_string(price);
    if (CarNameText) CarNameText->text = name;
  } else {
    try {
      CarNameText->text = name;
      CarPriceText->text = store::FreeLabel(store::PickerLanguage());
      // Provisional: the comparison with the stored selection below sets the marker either way.
      ChoosenCar_Selected_true();
    } catch (const std::exception&) {
      Debug::LogWarning("CarWarning");
    }
  }
  // With no stored selection the free car counts as selected, so its page shows the marker.
  if (page == PlayerPrefs::GetInt(keys::SelectedCarIS, store::kFreeCar)) {
    ChoosenCar_Selected_true();
  } else {
    ChoosenCar_Selected_false();
  }
  // If this refresh throws a standard exception, the texts and marker set above stay in place.
  try {
    store::RefreshMessagesAndButtons(page);
  } catch (const std::exception&) {
  }
}

void ScrollSnapRect::ChoosenCar_Selected_true() {
  store::ShowSelectionMarker(ChoosenCar_Select_on, ChoosenCar_Select_off, SelectThisCarButton_base, true);
}

void ScrollSnapRect::ChoosenCar_Selected_false() {
  store::ShowSelectionMarker(ChoosenCar_Select_on, ChoosenCar_Select_off, SelectThisCarButton_base, false);
}

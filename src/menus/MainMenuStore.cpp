// The garage's buy and select operations of the main menu. They act on the
// car picker while the store mode is "car", on the driver picker while it
// is "driver", and do nothing in any other mode.
#include <string>

#include "menus/CarCatalogue.h"
#include "menus/DriversScrollSnapRect.h"
#include "menus/MainMenuButtonManager.h"
#include "menus/ScrollSnapRect.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "prefs/Consts.h"
#include "prefs/Keys.h"

using namespace engine;
namespace keys = prefs::keys;

namespace {

// Names the picker that the shop's operations work on; None makes them return before touching a
// picker or a key.
enum class Shelf { Cars, Drivers, None };

// Reads the mode on each call instead of keeping it, because the driver picker and the shop's open
// and close handlers rewrite it as the player moves about.
Shelf OpenShelf() {
  const std::string mode = PlayerPrefs::GetString(keys::WhoIsEnableInCarShop);
  if (mode == "car") return Shelf::Cars;
  if (mode == "driver") return Shelf::Drivers;
  return Shelf::None;
}

// Builds one key per item from the shelf's prefix and the page. Checking, buying and selecting all
// go through here, so they agree on where ownership is stored.
std::string OwnedKey(Shelf shelf, int page) {
  return prefs::IndexedKey(shelf == Shelf::Cars ? MainMenuButtonManager::CarPurchasedBeforeKey.c_str()
                                                : MainMenuButtonManager::DriverPurchasedBeforeKey.c_str(),
                           page);
}

// Callers must rule out None first, since anything but Cars goes to the driver picker. The picker
// must exist, as its reference is used directly.
int CurrentPage(Shelf shelf) {
  return shelf == Shelf::Cars ? ScrollSnapRect::scrollSnapRect->currentPage()
                              : DriversScrollSnapRect::scrollSnapRect->currentPage();
}

}  // namespace

// Takes the page as an argument so that a picker can pass its own while it is being enabled.
// Exactly one of the two states is chosen, so Buy and Select are never both switched on.
void MainMenuButtonManager::CheckIfPlayerCanBuyOrNot(int currentPage) {
  const Shelf shelf = OpenShelf();
  if (shelf == Shelf::None) return;
  // Serves both as the value read for a missing key and as the mark of an item not owned. A driver
  // without a key reads 0 and gets Buy; a stored 1 gets Select.
  const int absent = shelf == Shelf::Cars ? store::kFreeCar : 0;
  const int free = shelf == Shelf::Cars ? store::kFreeCar : store::kFreeDriver;
  const int owned = PlayerPrefs::GetInt(OwnedKey(shelf, currentPage), absent);
  if (currentPage == free) PlayerPrefs::SetInt(OwnedKey(shelf, currentPage), 1);
  const bool buyable = owned == absent;
  Show(BuyThisCar_Button, buyable);
  Show(SelectThisCar_Button, !buyable);
}

void MainMenuButtonManager::ShowOnlyMessage(const Ref<GameObject>& message) {
  for (const Ref<GameObject>& m : {PurchasedSuccessfuly, BuyThisCarFirst, PurchasedBeforeGameObject, Purchasedfailed,
                                   SelectedSuccessfully}) {
    // The wanted message is skipped too, so one already on screen is not switched off and on
    // again.
    if (m.get() != message.get() && m.get() != SelectedSuccessfully.get()) Show(m, false);
  }
  Show(message, true);
}

// The coins and the ownership are stored together: a killed game neither
// takes the coins without the car nor gives the car for nothing.
void MainMenuButtonManager::Buy_this_Car() {
  const Shelf shelf = OpenShelf();
  if (shelf == Shelf::None) return;
  const int page = CurrentPage(shelf);
  // The price comes from the same picker as the page, so the key and the cost belong to one item.
  const int price = shelf == Shelf::Cars ? ScrollSnapRect::scrollSnapRect->GetSelectedCarPrice()
                                         : DriversScrollSnapRect::scrollSnapRect->GetSelectedDriverPrice();
  if (shelf == Shelf::Cars) SelectedCarPrice = price;
  const std::string ownedKey = OwnedKey(shelf, page);
  const bool owned = PlayerPrefs::GetInt(ownedKey, 0) != 0;
  const int money = PlayerPrefs::GetInt(prefs::Consts::Money);
  // A price equal to the balance is enough. With 500 coins and a price of 300, the key becomes 1
  // and 200 coins remain.
  if (!owned && money >= price) {
    {
      // The inner block ends the transaction before the messages and buttons are refreshed.
      PlayerPrefs::Transaction together;
      PlayerPrefs::SetInt(ownedKey, 1);
      PlayerPrefs::SetInt(prefs::Consts::Money, money - price);
    }
    ShowOnlyMessage(PurchasedSuccessfuly);
    // Has to follow the ownership write, which is what turns Buy into Select.
    CheckIfPlayerCanBuyOrNot(page);
  } else if (owned) {
    ShowOnlyMessage(PurchasedBeforeGameObject);
  } else {
    ShowOnlyMessage(Purchasedfailed);
  }
  // Runs after each outcome, so the coin texts match the stored balance.
  UpdateTextUI();
}

// A selected car's abilities are stored with the selection, so the run
// always drives the abilities of the car it shows.
void MainMenuButtonManager::Select_this_Car() {
  const Shelf shelf = OpenShelf();
  if (shelf == Shelf::None) return;
  const int page = CurrentPage(shelf);
  if (shelf == Shelf::Cars) SelectedCarPrice = ScrollSnapRect::scrollSnapRect->GetSelectedCarPrice();
  Debug::Log("Avilable Money Balance " + std::to_string(PlayerPrefs::GetInt(prefs::Consts::Money)));
  const int owned = PlayerPrefs::GetInt(OwnedKey(shelf, page), 0);
  Debug::Log("PurchasedBefore" + std::to_string(owned));
  const int free = shelf == Shelf::Cars ? store::kFreeCar : store::kFreeDriver;
  // The free item may be selected without an ownership record; any other needs a value other than
  // 0.
  if (page != free && owned == 0) {
    ShowOnlyMessage(BuyThisCarFirst);
    Debug::Log("not Selected");
    // A refused choice shows this page as not selected and leaves the stored selection untouched.
    if (shelf == Shelf::Cars) {
      ScrollSnapRect::scrollSnapRect->ChoosenCar_Selected_false();
    } else {
      DriversScrollSnapRect::scrollSnapRect->ChoosenDriver_Selected_false();
    }
    return;
  }
  if (shelf == Shelf::Cars) {
    ScrollSnapRect::scrollSnapRect->ChoosenCar_Selected_true();
    PlayerPrefs::Transaction together;
    PlayerPrefs::SetInt(SelectedCarKey, page);
    // Relies on each page of the car picker having abilities, since the result is dereferenced
    // directly.
    store::StoreAbilities(*store::AbilitiesOf(page));
  } else {
    DriversScrollSnapRect::scrollSnapRect->ChoosenDriver_Selected_true();
    // A driver selection is a single value, so it needs no transaction.
    PlayerPrefs::SetInt(DriverSelectedKey, page);
  }
  ShowOnlyMessage(SelectedSuccessfully);
  Debug::Log(" Selected");
}

/*
 * Holds the garage's fixed tables and moves a car's ability values to and from the preferences.
 * Prices, names and abilities are all looked up by the same car or driver index, so the tables
 * must keep the same order and length.
 */
#include "menus/CarCatalogue.h"

#include <array>

#include "platform/prefs/PlayerPrefs.h"
#include "prefs/Keys.h"

namespace store {

namespace keys = prefs::keys;
using engine::PlayerPrefs;

namespace {
// Apart from cars 0 and 9 a price is 300 times the index: car 10 costs 3000, car 18 costs 5400.
constexpr std::array<int, kCarCount> kCarPrices = {150,  300,  600,  900,  1200, 1500, 1800, 2100, 2400, 0,
                                                   3000, 3300, 3600, 3900, 4200, 4500, 4800, 5100, 5400};
constexpr int kDriverPriceStep = 300;
}  // namespace

int CarPrice(int car) { return IsCar(car) ? kCarPrices[static_cast<size_t>(car)] : 0; }

// Driver 7 costs 7 x 300 = 2100.
int DriverPrice(int driver) { return driver >= 1 && driver < kDriverCount ? driver * kDriverPriceStep : 0; }

std::optional<CarAbilities> AbilitiesOf(int car) {
  if (!IsCar(car)) return std::nullopt;
  switch (car) {
    case 0: return CarAbilities{8, 4, 7, 4, 0};
    case 1: return CarAbilities{7, 5, 6, 5, 1};
    case 2:
    // The free car 9 shares the row of car 2.
    case 9: return CarAbilities{6, 6, 5, 6, 2};
    case 3: return CarAbilities{5, 10, 4, 7, 3};
    // Serves car 4, cars 5 to 8 and cars 10 to 18.
    default: return CarAbilities{4, 8, 3, 8, 4};
  }
}

void StoreAbilities(const CarAbilities& a) {
  PlayerPrefs::Transaction together;
  PlayerPrefs::SetInt(keys::DamageToleranceValue, a.DamageToleranceValue);
  PlayerPrefs::SetInt(keys::CarFixValue, a.CarFixValue);
  PlayerPrefs::SetInt(keys::OilViscosityValue, a.OilViscosityValue);
  PlayerPrefs::SetInt(keys::FulePowerValue_Slider, a.FulePowerValue_Slider);
  PlayerPrefs::SetInt(keys::FulePowerValue_Order, a.FulePowerValue_Order);
}

CarAbilities StoredAbilities() {
  // Filled by position, so the order must follow the fields of CarAbilities.
  return {PlayerPrefs::GetInt(keys::DamageToleranceValue), PlayerPrefs::GetInt(keys::CarFixValue),
          PlayerPrefs::GetInt(keys::OilViscosityValue), PlayerPrefs::GetInt(keys::FulePowerValue_Slider),
          PlayerPrefs::GetInt(keys::FulePowerValue_Order)};
}

std::vector<std::string> DefaultCarNames() {
  // "beep" stands at 2 and 13, so a name does not identify a car.
  return {"Flash", "Boomerang", "beep", "blot",    "Alpha",    "Vapor",   "Nitro",   "Casper",  "Blizzard", "Nova",
          "Rocket", "Fiver",   "Karma ", "beep", "Dash", "Thunder", "Eggplant", "Space X", "Space XS"};
}

std::vector<std::string> EnglishDriverNames() {
  return {"Maisie", "Lily", "Thomas", "Matthew", "Taz", "Ryan", "Sam", "Adam"};
}

std::vector<std::string> ArabicDriverNames() {
  return {"مي", "ليلى", "توم", "ماثيو", "تاز", "ريان", "سامي", "آدم"};
}

}  // namespace store

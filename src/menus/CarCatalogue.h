#pragma once
// The garage's catalogue: 19 cars and 8 drivers with their prices and
// names, and the five ability values each car gives the run. A car or
// driver index is the page of its picker. Car 9 and driver 0 are free and
// owned by everybody.
#include <optional>
#include <string>
#include <vector>

namespace store {

inline constexpr int kCarCount = 19;
inline constexpr int kDriverCount = 8;
inline constexpr int kFreeCar = 9;
inline constexpr int kFreeDriver = 0;
inline constexpr int kFirstCarWithDriver = 5;   // cars 0 to 4 carry a rider
inline constexpr int kFirstCarWithoutDriver = 9;  // cars 9 to 18 show no driver

inline bool IsCar(int car) { return car >= 0 && car < kCarCount; }
inline bool IsDriver(int driver) { return driver >= 0 && driver < kDriverCount; }

// Coins; 0 for the free car and for an index outside the catalogue.
int CarPrice(int car);
// index x 300 for drivers 1 to 7; 0 otherwise.
int DriverPrice(int driver);

// What a car gives the run, in the order they are stored.
struct CarAbilities {
  int DamageToleranceValue = 0;
  int CarFixValue = 0;
  int OilViscosityValue = 0;
  int FulePowerValue_Slider = 0;
  int FulePowerValue_Order = 0;
  bool operator==(const CarAbilities&) const = default;
};
// The row of a car; nothing for an index outside the catalogue.
std::optional<CarAbilities> AbilitiesOf(int car);
// The car's five values into the preferences, in one commit.
void StoreAbilities(const CarAbilities& abilities);
CarAbilities StoredAbilities();

// The pickers' construction defaults. Car names are the same in every
// language; "Karma " keeps its trailing blank.
std::vector<std::string> DefaultCarNames();
std::vector<std::string> EnglishDriverNames();
std::vector<std::string> ArabicDriverNames();

}  // namespace store

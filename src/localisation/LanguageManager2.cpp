/*
 * Ties each menu label to its two texts and to the static string that keeps the scene's wording,
 * in one table. CopyText and WriteLabels both walk that table, so a new label needs only its
 * fields and a row.
 */
#include "localisation/LanguageManager2.h"

#include <array>
#include <exception>


using localisation::FixedLabel;
using localisation::GameLanguage;
using M = LanguageManager2;

namespace {

namespace t = localisation::fixed_texts;

// The size must equal the number of rows: a spare entry would hold a null member pointer that the
// loops then use. Only the free label has a condition, and it holds back the Arabic text alone;
// English is written on every car.
const std::array<FixedLabel<M>, 17> kLabels{{
    {&M::CarCostMoneyText, &M::YourMoney, t::Cost},
    {&M::FreeText, &M::Free, t::Free, &localisation::CarPickerShowsTheFreeCar},
    {&M::BackButton, &M::Back, t::Back},
    {&M::SettingsText, &M::Settings_, t::Settings},
    {&M::ArabicButton, &M::Arabic, t::Arabic},
    {&M::OKButton, &M::Ok, t::Ok},
    {&M::Dismessbutton, &M::Dismess, t::Cancel},
    {&M::ExitText, &M::Exit, t::ExitQuestion},
    {&M::DamageToleranceText, &M::DamageTolerance, t::DamageTolerance},
    {&M::CarRepareText, &M::CarRepare, t::RepairingSpeed},
    {&M::OilViscosityText, &M::OilViscosity, t::OilViscosity},
    {&M::FuelUtilizationText, &M::FuelUtilization, t::FuelPower},
    {&M::PlayVsComputerButton, &M::PlayVsComputer, t::PlayVsComputer},
    {&M::PlayVsRandomButton, &M::PlayVsRandom, t::PlayVsRandom},
    {&M::PlayVsFirendButton, &M::PlayVsFirend, t::PlayVsFriend},
    {&M::InternetConnectionErrorText, &M::InternetConnectionError, t::InternetError},
    {&M::InternetConnectionBackButton, &M::InternetConnectionBack, t::Back},
}};

}  // namespace

void LanguageManager2::CopyText() { localisation::CopySceneTexts(*this, kLabels); }

void LanguageManager2::WriteLabels(GameLanguage language) {
  try {
    localisation::WriteFixedLabels(*this, kLabels, language);
  } catch (const std::exception&) {
    // A label gone from the scene: the ones before it are switched.
  }
}

/*
 * Switches the online screens' labels by walking two tables of rows, each joining a label field,
 * the static string that keeps its scene text and a fixed text. CopyText has to run while the
 * scene's own sizes still stand, because WriteLabels hands those sizes back for English.
 * WriteLabels goes in one fixed order, first table, cash, price, second table, and an exception on
 * the way ends the walk with the earlier labels already switched.
 */
#include "localisation/LanguageManager_Photon.h"

#include <array>
#include <exception>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

using namespace engine;
using localisation::FixedLabel;
using localisation::GameLanguage;
using M = LanguageManager_Photon;
namespace t = localisation::fixed_texts;

namespace {

constexpr Vector2 kArabicCashSize{257, 65};
constexpr Vector2 kArabicPriceSize{295, 65};

// Before the cash caption.
const std::array<FixedLabel<M>, 14> kHead{{
    {&M::GameTitleNameText_Colored, &M::GameTitle_Colored, t::GameTitle},
    {&M::GameTitleNameText_Shadow, &M::GameTitle_Shadow, t::GameTitle},
    {&M::ProfileNameButton, &M::ProfileName, t::Profile},
    {&M::CarCostMoneyText, &M::YourMoney, t::Cost},
    {&M::BuyButton, &M::Buy, t::Buy},
    {&M::FreeText, &M::Free, t::Free, &localisation::CarPickerShowsTheFreeCar},
    {&M::LoginText, &M::Login, t::Login},
    {&M::logedInAsAnonymosButton, &M::logedInAsAnonymos, t::LoginAnonymous},
    {&M::logedOutButton, &M::logedOut, t::Logout},
    {&M::BackButton, &M::Back, t::Back},
    {&M::SettingsText, &M::Settings_, t::Settings},
    {&M::ArabicButton, &M::Arabic, t::Arabic},
    {&M::OKButton, &M::Ok, t::Ok},
    {&M::Dismessbutton, &M::Dismess, t::Cancel},
}};
// Kept out of both tables because its rectangle is resized just before its text is written. The
// price label, next in order, has a size to switch but no text row.
const FixedLabel<M> kCash{&M::CashMoneyText, &M::CashMoney, t::Cash};
// After the price label.
const std::array<FixedLabel<M>, 10> kTail{{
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

// Null covers two cases: a label left unassigned, which is tested before the dereference, and a
// label whose object has no RectTransform.
RectTransform* RectOf(const Ref<Text>& label) {
  if (label.handle().isNull()) return nullptr;
  return label->gameObject().GetComponent<RectTransform>();
}

// The empty result is stored as it is, so that Resize can tell a size that was never measured from
// a measured 0 x 0.
std::optional<Vector2> SizeOf(const Ref<Text>& label) {
  const RectTransform* rect = RectOf(label);
  return rect ? std::optional<Vector2>(rect->size()) : std::nullopt;
}

void Resize(const Ref<Text>& label, std::optional<Vector2> size) {
  if (RectTransform* rect = RectOf(label); rect && size) rect->SetSize(*size);
}

}  // namespace

void LanguageManager_Photon::CopyText() {
  localisation::CopySceneTexts(*this, kHead);
  localisation::CopySceneTexts(*this, std::array{kCash});
  localisation::CopySceneTexts(*this, kTail);
  cashSceneSize_ = SizeOf(CashMoneyText);
  priceSceneSize_ = SizeOf(PriceMoneCashText);
}

void LanguageManager_Photon::WriteLabels(GameLanguage language) {
  const bool arabic = language == GameLanguage::Arabic;
  try {
    localisation::WriteFixedLabels(*this, kHead, language);
    // If the scene size was, say, 200 x 50, Arabic sets 257 x 65 and English sets 200 x 50 again.
    // An English switch with no measured size passes an empty optional, and the rectangle stays as
    // it is.
    Resize(CashMoneyText, arabic ? std::optional(kArabicCashSize) : cashSceneSize_);
    localisation::WriteFixedLabel(*this, kCash, language);
    Resize(PriceMoneCashText, arabic ? std::optional(kArabicPriceSize) : priceSceneSize_);
    localisation::WriteFixedLabels(*this, kTail, language);
  } catch (const std::exception&) {
    // A label gone from the scene: the ones before it are switched.
  }
}

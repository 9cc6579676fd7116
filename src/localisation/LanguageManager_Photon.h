#pragma once
// The online screens' fixed labels in English or Arabic: every label of the
// menu's manager (LanguageManager2) with the same texts, plus the game's
// title, profile, buy, login and logout buttons and the cash caption. In
// Arabic the cash caption and the price label get wider rectangles
// (257 x 65 and 295 x 65); English gives them back the sizes the scene gave
// them. Starts and switches as every screen's manager does
// (localisation/ScreenLanguageManager.h); its sequences are guarded as
// LanguageManager2's.
//
// Scene data: the label fields (any left unassigned: the screen has no such
// label).
//
// Button operations: ChangeTextToArabic, ChangeTextToEnglish.
#include <optional>
#include <string>

#include "localisation/FixedLabels.h"
#include "localisation/ScreenLanguageManager.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/state/ProcessState.h"
#include "platform/ui/Text.h"

class LanguageManager_Photon : public localisation::ScreenLanguageManager<LanguageManager_Photon> {
 public:
  using Label = engine::Ref<engine::Text>;
  Label GameTitleNameText_Colored, GameTitleNameText_Shadow, ProfileNameButton, CarCostMoneyText, BuyButton,
      FreeText, LoginText, logedInAsAnonymosButton, logedOutButton, BackButton, SettingsText, ArabicButton,
      OKButton, Dismessbutton, CashMoneyText, PriceMoneCashText, ExitText, DamageToleranceText, CarRepareText,
      OilViscosityText, FuelUtilizationText, PlayVsComputerButton, PlayVsRandomButton, PlayVsFirendButton,
      InternetConnectionErrorText, InternetConnectionBackButton;

  // The scene's texts, as CopyText found them.
  static inline std::string GameTitle_Colored, GameTitle_Shadow, ProfileName, YourMoney, Buy, Free, Login,
      logedInAsAnonymos, logedOut, Back, Settings_, Arabic, Ok, Dismess, CashMoney, Exit, DamageTolerance, CarRepare,
      OilViscosity, FuelUtilization, PlayVsComputer, PlayVsRandom, PlayVsFirend, InternetConnectionError,
      InternetConnectionBack;

  static inline engine::Ref<LanguageManager_Photon> inst;

  static void Publish(LanguageManager_Photon& manager) { inst = &manager; }
  void CopyText();
  void WriteLabels(localisation::GameLanguage language);

 private:
  // The rectangles' sizes as the scene gave them (CopyText).
  std::optional<engine::Vector2> cashSceneSize_, priceSceneSize_;
  static inline const engine::StaticValues statics_{
      GameTitle_Colored, GameTitle_Shadow, ProfileName, YourMoney,  Buy,          Free,         Login,
      logedInAsAnonymos, logedOut,         Back,        Settings_,  Arabic,       Ok,           Dismess,
      CashMoney,         Exit,             DamageTolerance, CarRepare, OilViscosity, FuelUtilization,
      PlayVsComputer,    PlayVsRandom,     PlayVsFirend, InternetConnectionError, InternetConnectionBack, inst};
};

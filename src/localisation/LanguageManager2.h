#pragma once
// The main menu's fixed labels in English or Arabic: the store's cost, free
// and ability captions, the back, settings, OK and cancel buttons, the exit
// question, the play buttons and the no-internet message.
//
// Starts and switches as every screen's manager does
// (localisation/ScreenLanguageManager.h); an exception while writing its
// labels ends the sequence, leaving the labels after it as they were.
//
// Scene data: the label fields (any left unassigned: the screen has no such
// label). PriceMoneCashText is carried and never changed.
//
// Button operations: ChangeTextToArabic, ChangeTextToEnglish.
#include <string>

#include "localisation/FixedLabels.h"
#include "localisation/ScreenLanguageManager.h"
#include "platform/core/Ref.h"
#include "platform/state/ProcessState.h"
#include "platform/ui/Text.h"

class LanguageManager2 : public localisation::ScreenLanguageManager<LanguageManager2> {
 public:
  using Label = engine::Ref<engine::Text>;
  Label CarCostMoneyText, FreeText, BackButton, SettingsText, ArabicButton, OKButton, Dismessbutton, ExitText,
      DamageToleranceText, CarRepareText, OilViscosityText, FuelUtilizationText, PlayVsComputerButton,
      PlayVsRandomButton, PlayVsFirendButton, InternetConnectionErrorText, InternetConnectionBackButton,
      PriceMoneCashText;

  // The scene's texts, as CopyText found them.
  static inline std::string YourMoney, Free, Back, Settings_, Arabic, Ok, Dismess, Exit, DamageTolerance, CarRepare,
      OilViscosity, FuelUtilization, PlayVsComputer, PlayVsRandom, PlayVsFirend, InternetConnectionError,
      InternetConnectionBack;

  static inline engine::Ref<LanguageManager2> inst2;

  static void Publish(LanguageManager2& manager) { inst2 = &manager; }
  void CopyText();
  void WriteLabels(localisation::GameLanguage language);

 private:
  static inline const engine::StaticValues statics_{
      YourMoney, Free,      Back,         Settings_,     Arabic,       Ok,
      Dismess,   Exit,      DamageTolerance, CarRepare,  OilViscosity, FuelUtilization,
      PlayVsComputer, PlayVsRandom, PlayVsFirend, InternetConnectionError, InternetConnectionBack, inst2};
};

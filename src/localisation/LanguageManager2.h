#pragma once
// The main menu's fixed labels in English or Arabic: the store's cost, free
// and ability captions, the back, settings, OK and cancel buttons, the exit
// question, the play buttons and the no-internet message.
//
// Before its first frame it keeps the scene's texts (CopyText) and puts the
// screen in the game's language choice (localisation/LanguageChoice.h).
// Each switch is the whole screen's: it records the choice under both keys,
// refreshes the key-based labels, then writes these labels; an exception
// ends the sequence, leaving the labels after it as they were.
//
// Scene data: the label fields (any left unassigned: the screen has no such
// label). PriceMoneCashText is carried and never changed.
//
// Button operations: ChangeTextToArabic, ChangeTextToEnglish.
#include <string>

#include "localisation/FixedLabels.h"
#include "platform/core/Ref.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/state/ProcessState.h"
#include "platform/ui/Text.h"

class LanguageManager2 : public engine::Script<LanguageManager2> {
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

  LanguageManager2();
  void Start() override;

  void CopyText();
  void ChangeTextToArabic();
  void ChangeTextToEnglish();

 private:
  void Switch(localisation::GameLanguage language);
  static inline const engine::StaticValues statics_{
      YourMoney, Free,      Back,         Settings_,     Arabic,       Ok,
      Dismess,   Exit,      DamageTolerance, CarRepare,  OilViscosity, FuelUtilization,
      PlayVsComputer, PlayVsRandom, PlayVsFirend, InternetConnectionError, InternetConnectionBack, inst2};
};

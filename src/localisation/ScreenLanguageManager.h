#pragma once
// What the per-screen language managers (LanguageManager2,
// LanguageManager_In_Game, LanguageManager_Photon) have in common. Before
// its first frame a manager publishes its static instance, keeps the
// scene's texts (CopyText) and puts the screen in the game's language
// choice. Each switch is the whole screen's: it records the choice under
// both keys, switches the tables' index (which refreshes every key-based
// label), then writes the manager's own labels (WriteLabels).
//
// Self provides: static void Publish(Self&), void CopyText(),
// void WriteLabels(localisation::GameLanguage).
//
// Button operations: ChangeTextToArabic, ChangeTextToEnglish.
#include "localisation/LanguageChoice.h"
#include "localisation/LocalizationManager.h"
#include "platform/routines/MonoBehaviour.h"

namespace localisation {

template <class Self>
class ScreenLanguageManager : public engine::Script<Self> {
 public:
  ScreenLanguageManager() {
    this->RegisterOperation("ChangeTextToArabic", &ScreenLanguageManager::ChangeTextToArabic);
    this->RegisterOperation("ChangeTextToEnglish", &ScreenLanguageManager::ChangeTextToEnglish);
  }

  void Start() override {
    Self::Publish(self());
    self().CopyText();
    Switch(ChosenLanguage());
  }

  void ChangeTextToArabic() { Switch(GameLanguage::Arabic); }
  void ChangeTextToEnglish() { Switch(GameLanguage::English); }

 private:
  Self& self() { return static_cast<Self&>(*this); }
  void Switch(GameLanguage language) {
    LocalizationManager::UseLanguage(language);
    self().WriteLabels(language);
  }
};

}  // namespace localisation

/*
 * Swaps the two faces of the language button and writes the label of the face being shown. Start
 * picks the face from the current language index, and the same two handlers are registered as
 * button operations. They change only the button, not the language.
 */
#include "localisation/Settings_arabic_English.h"

#include "localisation/LocalizationManager.h"
#include "platform/core/GameObject.h"
#include "localisation/SetArabicFont.h"
#include "platform/text/ArabicShaper.h"

Settings_arabic_English::Settings_arabic_English() {
  RegisterOperation("EnaleEnglishDisableArabic", &Settings_arabic_English::EnaleEnglishDisableArabic);
  RegisterOperation("EnaleArabicDisableEnglish", &Settings_arabic_English::EnaleArabicDisableEnglish);
}

void Settings_arabic_English::Start() {
  const int index = LocalizationManager::GetCurrentLanguage();
  if (index == 0) EnaleEnglishDisableArabic();
  if (index == 1) EnaleArabicDisableEnglish();
}

void Settings_arabic_English::EnaleEnglishDisableArabic() {
  AR_Button->SetActive(false);
  EN_Button->SetActive(true);
  EN_Button_Text->text = engine::ShapeArabicLine("عربي");
  // SetArabicFont sets inst in its Awake, so that object must exist before this runs.
  EN_Button_Text->font = SetArabicFont::inst->NewArabicFont;
}

void Settings_arabic_English::EnaleArabicDisableEnglish() {
  AR_Button->SetActive(true);
  EN_Button->SetActive(false);
  AR_Button_Text->text = "ENGLISH";
  AR_Button_Text->font = SetArabicFont::inst->NewEnglishFont;
}

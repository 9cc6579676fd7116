#pragma once
// The settings' language button: of its two faces it shows the one that
// offers the other language: EN_Button (shown in English) reads the shaped
// word for Arabic in the Arabic font, AR_Button (shown in Arabic) reads
// "ENGLISH" in the English font. Fonts come from SetArabicFont.
//
// Scene data: AR_Button, EN_Button, AR_Button_Text, EN_Button_Text.
//
// Button operations: EnaleEnglishDisableArabic, EnaleArabicDisableEnglish.
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/ui/Text.h"

class Settings_arabic_English : public engine::Script<Settings_arabic_English> {
 public:
  engine::Ref<engine::GameObject> AR_Button, EN_Button;
  engine::Ref<engine::Text> AR_Button_Text, EN_Button_Text;

  Settings_arabic_English();
  // Shows the face for the language index; any other index changes nothing.
  void Start() override;

  // English on screen: the face that offers Arabic.
  void EnaleEnglishDisableArabic();
  // Arabic on screen: the face that offers English.
  void EnaleArabicDisableEnglish();
};

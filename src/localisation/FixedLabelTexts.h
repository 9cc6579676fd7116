#pragma once
// The English and Arabic texts of the fixed labels that the menu's and the
// online screens' language managers share. Arabic in logical order; blanks
// at the ends are part of the texts.
namespace localisation {

struct LabelTexts {
  const char* english;
  const char* arabic;
};

namespace fixed_texts {
inline constexpr LabelTexts Cost{"Cost", ": التكلفة"};
inline constexpr LabelTexts Free{"Free", "مجاناً"};
inline constexpr LabelTexts Back{"Back", "رجوع"};
inline constexpr LabelTexts Settings{"Settings", "الاعدادات"};
inline constexpr LabelTexts Arabic{"Arabic", "عربي"};
inline constexpr LabelTexts Ok{"Ok", "موافق"};
inline constexpr LabelTexts Cancel{"Cancel", "الغاء"};
inline constexpr LabelTexts ExitQuestion{"Do you really want to quit the game?", "هل تريد حقًا إنهاء اللعبة؟"};
inline constexpr LabelTexts DamageTolerance{"damage tolerance : ", ": تحمل الضرر"};
inline constexpr LabelTexts RepairingSpeed{"repairing speed : ", ": سرعة الاصلاح"};
inline constexpr LabelTexts OilViscosity{"oil viscosity effect : ", ": تأثير لزوجة الزيت"};
inline constexpr LabelTexts FuelPower{"Fuel Power", "قوة الوقود"};
inline constexpr LabelTexts PlayVsComputer{" play vs computer", "العب ضد الحاسوب"};
inline constexpr LabelTexts PlayVsRandom{"play vs random player", "العب ضد لاعب عشوائي"};
inline constexpr LabelTexts PlayVsFriend{"play vs firend", "اللعب ضد صديق"};
inline constexpr LabelTexts InternetError{"Please check your internet connection and try again!",
                                          "يرجى التحقق من اتصالك بالإنترنت والمحاولة مرة أخرى!"};
// The online screens only.
inline constexpr LabelTexts GameTitle{"2D Car Racing Game", "سباق السيارات"};
inline constexpr LabelTexts Profile{"Profile", "ملفي"};
inline constexpr LabelTexts Buy{"Buy", "شراء"};
inline constexpr LabelTexts Login{"Login", " تسجيل الدخول"};
inline constexpr LabelTexts LoginAnonymous{"Login As Anonymous", "تسجيل الدخول كمجهول"};
inline constexpr LabelTexts Logout{"Logout Gamer", "تسجيل الخروج"};
inline constexpr LabelTexts Cash{"Cash", ": الرصيد المتوفر"};
}  // namespace fixed_texts

}  // namespace localisation

/*
 * Finds the language by trying the stored name, then the stored index, then the phone's language,
 * and stores a choice under both keys. Reading writes nothing, so a language taken from the phone
 * can change with it until RecordLanguage is called.
 */
#include "localisation/LanguageChoice.h"

#include <string>

#include "platform/app/Application.h"
#include "platform/prefs/PlayerPrefs.h"
#include "prefs/Keys.h"

namespace localisation {

using engine::PlayerPrefs;
namespace keys = prefs::keys;

namespace {
constexpr const char* kEnglish = "English";
constexpr const char* kArabic = "Arabic";
}  // namespace

GameLanguage ChosenLanguage() {
  const std::string saved = PlayerPrefs::GetString(keys::Current_Language, "");
  if (saved == kArabic) return GameLanguage::Arabic;
  if (saved == kEnglish) return GameLanguage::English;
  // Any name other than the two known ones gets here, not just an empty one. An index such as 2 is
  // passed over as well.
  if (PlayerPrefs::HasKey(keys::LanguageIndex)) {
    const int index = PlayerPrefs::GetInt(keys::LanguageIndex, 0);
    if (index == 1) return GameLanguage::Arabic;
    if (index == 0) return GameLanguage::English;
  }
  return engine::Application::systemLanguage() == engine::SystemLanguage::Arabic ? GameLanguage::Arabic
                                                                                  : GameLanguage::English;
}

void RecordLanguage(GameLanguage language) {
  const char* name = language == GameLanguage::Arabic ? kArabic : kEnglish;
  PlayerPrefs::Transaction both;
  if (PlayerPrefs::GetString(keys::Current_Language, "") != name) PlayerPrefs::SetString(keys::Current_Language, name);
  // A missing index is written even for English, so that its 0 is really stored.
  if (!PlayerPrefs::HasKey(keys::LanguageIndex) || PlayerPrefs::GetInt(keys::LanguageIndex, -1) != IndexOf(language)) {
    PlayerPrefs::SetInt(keys::LanguageIndex, IndexOf(language));
  }
}

}  // namespace localisation

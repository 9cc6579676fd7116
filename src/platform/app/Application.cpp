/*
 * Matches locale codes to languages by prefix, taking an empty code and the C and POSIX locales as
 * English, and logs vibration requests.
 */
#include "platform/app/Application.h"

#include "platform/log/Debug.h"

namespace engine {

SystemLanguage Application::LanguageFromCode(const std::string& code) {
  if (code.rfind("ar", 0) == 0) return SystemLanguage::Arabic;
  if (code.rfind("en", 0) == 0 || code == "C" || code.rfind("C.", 0) == 0 || code == "POSIX" || code.empty()) {
    return SystemLanguage::English;
  }
  return SystemLanguage::Other;
}

void Handheld::Vibrate() { Debug::Log("Vibrate"); }

}  // namespace engine

/*
 * Installs a callback that answers the social panel's text requests from the table in use. An
 * empty result means no table or no such key.
 */
#include "localisation/SocialPanelTexts.h"

#include "localisation/LocalizationManager.h"
#include "platform/social/panel/SocialPanel.h"
#include "platform/text/ArabicShaper.h"
#include "platform/text/Placeholders.h"

namespace localisation {

void LendTablesToTheSocialPanel() {
  engine::SocialPanel::texts = [](const std::string& key,
                                  const std::vector<std::string>& values) -> std::optional<std::string> {
    // Looked up on every call, so a language switch shows in the next text requested.
    const LocalizationManager* manager = LocalizationManager::instance.get();
    const LocalizedTextManager* table = manager ? manager->TableInUse() : nullptr;
    if (!table) return std::nullopt;
    const auto found = table->localizedText.find(key);
    if (found == table->localizedText.end()) return std::nullopt;
    // Placeholders are filled before shaping, so the inserted values are shaped with their
    // sentence.
    const std::string text = engine::FillPlaceholders(found->second, values);
    return manager->languageIndex == IndexOf(GameLanguage::Arabic) ? engine::ShapeArabicLine(text) : text;
  };
}

}  // namespace localisation

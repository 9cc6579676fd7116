/*
 * Holds one key-to-text table per language and keeps the saved choice, the index and the labels in
 * step. Awake claims the shared instance, settles the language and loads the tables; both load
 * routes end in LoadTables, which replaces the tables as a whole on success. Labels then read
 * through TableInUse and GetLocalizedValue. A language change records the choice first and ends in
 * ChangeAllTexts, which makes the active labels read again.
 */
#include "localisation/LocalizationManager.h"

#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "localisation/LocalizationRecords.h"
#include "localisation/LocalizedText.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/io/ReadFile.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/resources/Resources.h"
#include "prefs/Keys.h"

using namespace engine;
namespace keys = prefs::keys;

LocalizationManager::LocalizationManager() {
  RegisterOperation("ChangeIndex", &LocalizationManager::ChangeIndex);
  RegisterOperation("ChangeAllTexts", &LocalizationManager::ChangeAllTexts);
  RegisterOperation("DoLocalizationAgain", &LocalizationManager::DoLocalizationAgain);
}

void LocalizationManager::Awake() {
  // One manager serves the scene; a second one leaves at once.
  if (instance && instance.get() != this) {
    Destroy(gameObject());
    // Leaving here keeps the duplicate from taking over the instance or loading the tables a
    // second time.
    return;
  }
  instance = this;
  const localisation::GameLanguage language = localisation::ChosenLanguage();
  localisation::RecordLanguage(language);
  languageIndex = localisation::IndexOf(language);
  // No label is refreshed from here; each one fetches its text in its own Start.
  LoadLocalizeText(fileName);
}

void LocalizationManager::LoadLocalizeText(const std::string& name) {
  const std::optional<std::string> text = StreamingAssets::ReadAllText(name);
  // A failed read is logged but does not return: LoadTables still runs on the fallback text and
  // decides what happens to the tables.
  if (!text) Debug::LogError("Can't read assets/" + name);
  Debug::Log(text.value_or(""));
  LoadTables(text.value_or(""), name);
}

void LocalizationManager::ReadFileEditor(const std::string& filePath) {
  std::string error;
  const std::optional<std::string> text = ReadFileAtMost(filePath, kLocalizationFileMaxBytes, error);
  if (!text) {
    Debug::LogError("Cannot find file! " + error);
    // Set although no table was loaded, so this flag alone does not prove that a lookup will
    // succeed; TableInUse answers that.
    isReady = true;
    return;
  }
  LoadTables(*text, filePath);
}

void LocalizationManager::LoadTables(const std::string& text, const std::string& source) {
  LocalizationLanguage language;
  try {
    language = ParseLocalizationLanguage(text);
  } catch (const std::exception& e) {
    Debug::LogError("Localization file " + source + " is not a text table, the tables stay as they were: " +
                    e.what());
    return;
  }
  std::vector<LocalizedTextManager> tables;
  for (size_t block = 0; block < language.localizationData.size(); ++block) {
    // The table is added before its items are read, so an empty block still takes its place and
    // the positions stay equal to the language indexes. With block 0 empty, block 1 is still found
    // at index 1.
    LocalizedTextManager& table = tables.emplace_back();
    for (const LocalizationItem& item : language.localizationData[block].items) {
      Debug::Log(item.key + " " + item.value);
      // emplace never overwrites, so the first value of a repeated key stands. If block 1 repeats
      // its third key on a first load, table 0 is kept whole, table 1 with what came before the
      // repeat, and isReady is not set.
      if (!table.localizedText.emplace(item.key, item.value).second) {
        Debug::LogError("Localization file " + source + ": key \"" + item.key + "\" appears twice in block " +
                        std::to_string(block) + "; the rest of the file is not read");
        // A reload that stops keeps the good tables in use; a first load
        // keeps what it read.
        if (localizedTextManager.empty()) localizedTextManager = std::move(tables);
        return;
      }
    }
  }
  // The old tables are destroyed here, so a pointer obtained from TableInUse must not be held
  // across a load.
  localizedTextManager = std::move(tables);
  isReady = true;
}

const LocalizedTextManager* LocalizationManager::TableInUse() const {
  // The sign is tested before the cast, since a negative index would turn into a huge size_t. A
  // file with one block has size 1, so index 1 gives null.
  if (languageIndex < 0 || languageIndex >= static_cast<int>(localizedTextManager.size())) return nullptr;
  return &localizedTextManager[static_cast<size_t>(languageIndex)];
}

std::string LocalizationManager::GetLocalizedValue(const std::string& key) const {
  const LocalizedTextManager* table = TableInUse();
  if (!table) return missingTextString;
  const auto found = table->localizedText.find(key);
  return found == table->localizedText.end() ? missingTextString : found->second;
}

int LocalizationManager::GetCurrentLanguage() { return PlayerPrefs::GetInt(keys::LanguageIndex, 0); }

void LocalizationManager::ChangeLanguage(int langIndex) {
  // Index and saved value are both set before the refresh, because the rank texts refreshed with
  // the labels may be composed from the stored index.
  languageIndex = langIndex;
  if (langIndex == 0 || langIndex == 1) {
    localisation::RecordLanguage(static_cast<localisation::GameLanguage>(langIndex));
  } else {
    // An index such as 2 has no GameLanguage value, so only the one key is written. With two
    // tables loaded, TableInUse is then null and the labels keep their present texts.
    PlayerPrefs::SetInt(keys::LanguageIndex, languageIndex);
  }
  ChangeAllTexts();
}

void LocalizationManager::UseLanguage(localisation::GameLanguage language) {
  // Recorded before looking for a manager, so the choice is saved even in a scene without one. An
  // equal index skips the refresh, which would add the labels' position offsets once more.
  localisation::RecordLanguage(language);
  LocalizationManager* manager = instance.get();
  if (manager && manager->languageIndex != localisation::IndexOf(language)) {
    manager->ChangeLanguage(localisation::IndexOf(language));
  }
}

void LocalizationManager::ChangeIndex() {
  Debug::Log("languageIndex=" + std::to_string(languageIndex));
  if (languageIndex != 0) {
    Debug::Log("change to 0");
    ChangeLanguage(0);
  } else {
    Debug::Log("change to 1");
    ChangeLanguage(1);
  }
}

void LocalizationManager::ChangeAllTexts() {
  try {
    // The labels are gathered first and refreshed afterwards, so no label code runs while the
    // world's object list is being walked.
    std::vector<Ref<LocalizedText>> labels;
    for (const auto& go : World::Get().objects()) {
      for (LocalizedText* label : go->GetComponents<LocalizedText>()) {
        if (label->isActiveAndEnabled()) labels.emplace_back(label);
      }
    }
    // The first label that throws ends the pass: later labels and the rank texts are not
    // refreshed, and those already done keep their new text.
    for (const Ref<LocalizedText>& label : labels) label->ChangeValue();
    if (refreshPlayerDetails) refreshPlayerDetails();
  } catch (const std::exception& e) {
    Debug::LogError(std::string("Localization manager ") + e.what());
  }
}

void LocalizationManager::DoLocalizationAgain() {
  LoadLocalizeText(fileName);
  ChangeAllTexts();
  Debug::Log("DoLocalizationAgain");
}

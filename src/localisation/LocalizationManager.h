#pragma once
// The key-based text tables and the language index ("LanguageIndex":
// 0 English, 1 Arabic). Loads the tables from a JSON file in the packaged
// assets, answers lookups in the current language and refreshes every
// key-based label (LocalizedText) on demand.
//
// The index follows the game's one language choice
// (localisation/LanguageChoice.h): at creation it is the saved choice, or on
// a fresh installation the system language, recorded under both keys; every
// change of the index records the choice under both keys too.
//
// Scene data: languageIndex (unused: the choice decides), fileName, arabicFont, englishFont (labels take their fonts from
// SetArabicFont and their own englishFont, not from these).
//
// Button operations: ChangeIndex, ChangeAllTexts, DoLocalizationAgain.
#include <functional>
#include <string>
#include <vector>

#include "localisation/LanguageChoice.h"
#include "localisation/LocalizedTextManager.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/state/ProcessState.h"

// The texts shipped with the game, under assets/.
inline constexpr const char* kLocalizationFile = "localization/texts.json";

class LocalizationManager : public engine::Script<LocalizationManager> {
 public:
  int languageIndex = 0;
  std::string fileName = kLocalizationFile;
  std::vector<LocalizedTextManager> localizedTextManager;  // by language index
  std::string arabicFont = "arabic";
  std::string englishFont = "english";
  bool isReady = false;
  std::string missingTextString = "Localized text not found";

  static inline engine::Ref<LocalizationManager> instance;
  // Set by the main menu: re-derives its rank texts after the labels are
  // refreshed. A throw from it is logged like any other refresh failure.
  static inline std::function<void()> refreshPlayerDetails;

  LocalizationManager();

  void Awake() override;

  // Packaged files are read straight from disk, so the tables are in place
  // when this returns and labels starting in the same frame find them.
  void LoadLocalizeText(const std::string& name);
  // Loads the tables from a plain file path.
  void ReadFileEditor(const std::string& filePath);

  // The value in the current language's table, or missingTextString (also
  // when that language has no table).
  std::string GetLocalizedValue(const std::string& key) const;
  // The current language's table; null before a load or when the file had
  // no block for it.
  const LocalizedTextManager* TableInUse() const;
  // The stored index, which code composing texts reads (0 when absent).
  static int GetCurrentLanguage();
  bool GetIsReady() const { return isReady; }

  // Sets the index (both keys for 0 and 1) and refreshes every label.
  void ChangeLanguage(int langIndex);
  // Records `language` as the game's choice and, when the manager in use
  // shows another one, switches it (refreshing every label).
  static void UseLanguage(localisation::GameLanguage language);
  // 0 -> 1; 1 or anything else -> 0.
  void ChangeIndex();
  // Every live key-based label, then the menu's rank texts.
  void ChangeAllTexts();
  void DoLocalizationAgain();

 private:
  // Parses `text` (read from `source`) and builds one table per language
  // block. A malformed text keeps the tables as they were; a key repeated
  // within a block ends the load there: a reload keeps the tables in use,
  // a first load the tables it read so far.
  void LoadTables(const std::string& text, const std::string& source);
 private:
  static inline const engine::StaticValues statics_{instance, refreshPlayerDetails};
};

// The language index, switching the key-based labels, and the load's
// failure handling.
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "LocalisationFixture.h"
#include "platform/text/ArabicShaper.h"
#include "prefs/Keys.h"

namespace localisation_test {
namespace {

namespace fs = std::filesystem;
namespace keys = prefs::keys;

// Puts a manager on a data file and labels into a scene, then reads back what the labels show,
// what was stored and what was logged. The file is loaded as soon as the manager is added, while
// the labels first take their text in the next frame; later switches and reloads reach them
// without another frame. Engine and preferences are shared by the whole process, so the looping
// tests over files and keys reset both before each case. Tables hold Arabic in logical order and
// labels show its shaped form.
constexpr const char* kArabicGreeting = "مرحبا أيها السائق";

TEST_F(LocalisationTest, LabelsFollowTheIndexInTheirLanguageAndFont) {
  LocalizationManager* manager = AddManager("two_languages.json");
  Text* label = AddLabel("greeting");
  Frames(1);
  ASSERT_TRUE(manager->GetIsReady());
  EXPECT_EQ(label->text, "Hello racer");
  EXPECT_EQ(label->font, kLabelEnglishFont);

  manager->ChangeLanguage(1);
  // The raw text must differ from its shaped line, or the label check below would also pass for a
  // label that was never shaped.
  const std::string shaped = ShapeArabicLine(kArabicGreeting);
  EXPECT_NE(shaped, kArabicGreeting);
  EXPECT_EQ(label->text, shaped);
  EXPECT_EQ(label->font, kSharedArabicFont);
  EXPECT_EQ(Localized(*label).arabicFont, kSharedArabicFont);
  EXPECT_EQ(PlayerPrefs::GetInt(keys::LanguageIndex), 1);
  EXPECT_EQ(LocalizationManager::GetCurrentLanguage(), 1);

  manager->ChangeIndex();
  EXPECT_EQ(label->text, "Hello racer");
  EXPECT_EQ(label->font, kLabelEnglishFont);
  EXPECT_EQ(PlayerPrefs::GetInt(keys::LanguageIndex), 0);
}

TEST_F(LocalisationTest, ChangeIndexTogglesToArabicOnlyFromEnglish) {
  LocalizationManager* manager = AddManager("two_languages.json");
  struct Case {
    int from, to;
  };
  // Only 0 leads to 1. Arabic as well as the out-of-range 2 and -1 end at 0, so an index that has
  // no table comes back to English with one toggle.
  for (const Case c : std::vector<Case>{{0, 1}, {1, 0}, {2, 0}, {-1, 0}}) {
    manager->languageIndex = c.from;
    manager->ChangeIndex();
    EXPECT_EQ(manager->languageIndex, c.to) << "from " << c.from;
    EXPECT_EQ(PlayerPrefs::GetInt(keys::LanguageIndex), c.to) << "from " << c.from;
  }
}

TEST_F(LocalisationTest, AKeyMissingFromTheCurrentTableShowsTheNotFoundText) {
  struct Case {
    int language;
    const char* key;
  };
  // Three ways to miss: a key that only English has is not borrowed for Arabic, a key is in no
  // table, and a capital G does not match "greeting".
  for (const Case c : std::vector<Case>{{1, "only_english"}, {0, "nowhere"}, {0, "Greeting"}}) {
    Engine::Reset();
    // A stored language outranks the one given to AddManager, so Arabic left over from the first
    // case could otherwise decide the next.
    PlayerPrefs::Close();
    AddManager("two_languages.json", c.language);
    Text* label = AddLabel(c.key);
    Frames(1);
    EXPECT_EQ(label->text, "Localized text not found") << c.key << " in language " << c.language;
  }
}

TEST_F(LocalisationTest, ARepeatedKeyEndsTheLoadAtThatEntry) {
  LocalizationManager* manager = AddManager("duplicate_key.json");
  Text* before = AddLabel("greeting", "Before");
  Text* repeated = AddLabel("lap", "Repeated");
  Text* after = AddLabel("after", "After");
  Frames(1);

  EXPECT_FALSE(manager->GetIsReady());
  EXPECT_TRUE(LoggedError("\"lap\" appears twice"));
  // Entries read before the repeat stay usable after a failed first load: the first "lap" keeps
  // its value, while "after" is never reached.
  EXPECT_EQ(before->text, "Hello racer");
  EXPECT_EQ(repeated->text, "LAP");
  EXPECT_EQ(after->text, "Localized text not found");

  // The Arabic block was never read: its labels keep what they show.
  manager->ChangeLanguage(1);
  EXPECT_EQ(before->text, "Hello racer");
  EXPECT_EQ(before->font, kLabelEnglishFont);
}

TEST_F(LocalisationTest, AReloadThatMeetsARepeatedKeyKeepsTheGoodTablesInUse) {
  LocalizationManager* manager = AddManager("two_languages.json");
  Text* label = AddLabel("greeting");
  Frames(1);
  manager->ChangeLanguage(1);
  ASSERT_EQ(label->text, ShapeArabicLine(kArabicGreeting));

  // Unlike a first load, a failed reload drops even the entries it read before the repeat.
  manager->fileName = "duplicate_key.json";
  manager->DoLocalizationAgain();
  EXPECT_TRUE(LoggedError("\"lap\" appears twice"));
  EXPECT_EQ(label->text, ShapeArabicLine(kArabicGreeting));
  EXPECT_EQ(manager->GetLocalizedValue("greeting"), kArabicGreeting);
  // The failed file does hold an English "lap" ahead of the repeat, so finding nothing here shows
  // that it was not merged into the old table.
  manager->ChangeLanguage(0);
  EXPECT_EQ(manager->GetLocalizedValue("lap"), "Localized text not found") << "nothing of the failed file";
}

TEST_F(LocalisationTest, AnUnreadableOrMalformedFileLeavesTheLabelsAsTheyAre) {
  struct Case {
    const char* file;
    const char* error;
  };
  const std::vector<Case> cases = {
      {"missing.json", "Can't read"},
      {"empty.json", "is not a text table"},
      {"truncated.json", "is not a text table"},
      {"wrong_types.json", "is not a text table"},
      {"not_an_object.json", "is not a text table"},
      {"too_deep.json", "nested deeper than 8 levels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Engine::Reset();
    PlayerPrefs::Close();

    // A first load that fails: nothing to show, so the scene texts stay.
    LocalizationManager* manager = AddManager(c.file);
    Text* label = AddLabel("greeting");
    Frames(1);
    EXPECT_FALSE(manager->GetIsReady());
    EXPECT_TRUE(LoggedError(c.error));
    EXPECT_EQ(label->text, kSceneText);
    // The switch finds no table, yet the chosen index is kept: the good reload further down shows
    // Arabic without another ChangeLanguage.
    manager->ChangeLanguage(1);
    EXPECT_EQ(label->text, kSceneText);
    EXPECT_EQ(label->font, "english");

    // A reload that fails keeps the tables of the last good load.
    manager->fileName = "two_languages.json";
    manager->DoLocalizationAgain();
    ASSERT_EQ(label->text, ShapeArabicLine(kArabicGreeting));
    manager->fileName = c.file;
    manager->DoLocalizationAgain();
    EXPECT_EQ(label->text, ShapeArabicLine(kArabicGreeting));
    EXPECT_EQ(manager->GetLocalizedValue("greeting"), kArabicGreeting);
  }
}

TEST_F(LocalisationTest, TheFirstRunRecordsTheSystemLanguageAndLaterRunsReadTheStoredChoice) {
  std::string pattern = (fs::temp_directory_path() / "localisation_test_XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path profile = pattern;

  PlayerPrefs::Open(profile);
  ASSERT_FALSE(PlayerPrefs::HasKey(keys::LanguageIndex));
  AddManager("two_languages.json", 1);
  Text* label = AddLabel("greeting");
  Frames(1);
  EXPECT_EQ(label->text, ShapeArabicLine(kArabicGreeting));
  PlayerPrefs::Close();

  Engine::Reset();
  PlayerPrefs::Open(profile);
  // Reopening the profile reads what the first run saved; the default of -1 keeps an absent key
  // from passing as a language.
  EXPECT_EQ(PlayerPrefs::GetInt(keys::LanguageIndex, -1), 1);
  EXPECT_EQ(PlayerPrefs::GetString(keys::Current_Language), "Arabic");
  // The phone is English now; the saved choice holds.
  LocalizationManager* manager = AddManager("two_languages.json", 0);
  EXPECT_EQ(manager->languageIndex, 1);
  PlayerPrefs::Close();
  fs::remove_all(profile);
}

TEST_F(LocalisationTest, ASecondManagerLeavesAndTheFirstKeepsServing) {
  LocalizationManager* first = AddManager("two_languages.json");
  LocalizationManager* second = AddManager("duplicate_key.json");
  // Taken while the second manager still exists: the reference turns false once its object is
  // destroyed, and the raw pointer must not be used after the frame.
  const Ref<GameObject> secondObject(&second->gameObject());
  Text* label = AddLabel("only_english");
  Frames(1);
  EXPECT_FALSE(secondObject);
  EXPECT_EQ(LocalizationManager::instance.get(), first);
  EXPECT_EQ(label->text, "English only");
}

TEST_F(LocalisationTest, ARefreshUpdatesTheLabelsThenTheMenuAndLogsItsFailure) {
  LocalizationManager* manager = AddManager("two_languages.json");
  Text* label = AddLabel("greeting");
  Frames(1);
  std::string seenByMenu;
  // The callback copies the label's text at the moment it runs, so an Arabic copy proves the
  // labels were refreshed before the menu.
  LocalizationManager::refreshPlayerDetails = [&] { seenByMenu = label->text; };
  manager->ChangeLanguage(1);
  EXPECT_EQ(seenByMenu, ShapeArabicLine(kArabicGreeting));

  LocalizationManager::refreshPlayerDetails = [] { throw std::runtime_error("no main menu"); };
  manager->ChangeLanguage(0);
  EXPECT_EQ(label->text, "Hello racer");
  EXPECT_TRUE(LoggedError("Localization manager no main menu"));
}

TEST_F(LocalisationTest, ReadFileEditorLoadsAPlainPath) {
  LocalizationManager* manager = AddManager("missing.json");
  manager->ReadFileEditor(std::string(TARMACRUSH_TEST_DATA) + "/localisation/two_languages.json");
  EXPECT_TRUE(manager->GetIsReady());
  EXPECT_EQ(manager->GetLocalizedValue("greeting"), "Hello racer");

  Engine::Reset();
  manager = AddManager("missing.json");
  manager->ReadFileEditor("/nonexistent/texts.json");
  EXPECT_TRUE(LoggedError("Cannot find file!"));
  // Ready does not imply a table here: after a path that does not exist the flag is true while
  // TableInUse is null.
  EXPECT_TRUE(manager->GetIsReady());
  EXPECT_EQ(manager->TableInUse(), nullptr);
}

}  // namespace
}  // namespace localisation_test

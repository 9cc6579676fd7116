// The per-screen language managers: where the game's one language choice
// comes from, what they write into their labels, and the faults they mend
// (a saved choice overwritten by the system language, two keys that
// disagreed, the free label on the wrong car, sizes kept after switching
// back to English).
#include <optional>

#include "LocalisationFixture.h"
#include "localisation/FixedLabels.h"
#include "localisation/LanguageManager2.h"
#include "localisation/LanguageManager_In_Game.h"
#include "localisation/LanguageManager_Photon.h"
#include "localisation/Settings_arabic_English.h"
#include "platform/text/ArabicShaper.h"
#include "prefs/Keys.h"

namespace localisation_test {
namespace {

namespace keys = prefs::keys;

// Both greetings must match the "greeting" entry of the table file. The Arabic one is kept
// unshaped here, so expectations pass it through ShapeArabicLine before comparing it with what a
// label holds.
constexpr const char* kEnglishGreeting = "Hello racer";  // two_languages.json
constexpr const char* kArabicGreeting = "مرحبا أيها السائق";

// A label of a fixed screen, with its scene text and size.
Text* SceneLabel(const std::string& name, const std::string& text, Vector2 size = {400, 80}) {
  World::BuildScope build;
  GameObject* go = GameObject::Create(name);
  go->AddComponent<RectTransform>()->SetSize(size);
  auto* label = go->AddComponent<Text>();
  label->text = text;
  return label;
}

// Returns the manager with its label fields still unset. Tests wire them afterwards and before the
// first Frames(1), because they expect the scene texts to be picked up and replaced by the end of
// that frame.
template <class Manager>
Manager* AddScreenManager() {
  World::BuildScope build;
  return GameObject::Create("ScreenLanguage")->AddComponent<Manager>();
}

// Pointers to labels in the current world, not owned here. The case loop takes a new Screen after
// each Engine::Reset.
struct Screen {
  Text* fixed;  // a label the screen's manager writes
  Text* keyed;  // a key-based label
};

class LanguageManagersTest : public LocalisationTest {
 protected:
  // A menu screen started on a phone set to `system`: its tables, one fixed
  // label, one key-based label.
  static Screen StartMenuScreen(SystemLanguage system) {
    {
      // Set before any manager runs, since a fresh installation takes its language from the phone.
      // AddManager is not used here because its index can only express Arabic or English, and one
      // case needs SystemLanguage::Other.
      Application::SetSystemLanguage(system);
      World::BuildScope build;
      GameObject::Create("Fonts")->AddComponent<SetArabicFont>();
      GameObject::Create("LocalizationManager")->AddComponent<LocalizationManager>()->fileName = "two_languages.json";
    }
    // The capitals differ from the "Settings" that the manager writes, so an English case passes
    // only if the manager really wrote the label.
    Text* settings = SceneLabel("SettingsTitle", "SETTINGS");
    LanguageManager2* manager = AddScreenManager<LanguageManager2>();
    manager->SettingsText = settings;
    Text* keyed = AddLabel("greeting");
    Frames(1);
    return {settings, keyed};
  }
};

TEST_F(LanguageManagersTest, TheSavedChoiceWinsAndTheSystemLanguageDecidesOnlyWithoutOne) {
  struct Case {
    const char* name;
    SystemLanguage system;
    // An empty optional leaves the key unstored, which is different from storing English or index
    // 0.
    std::optional<std::string> currentLanguage;
    std::optional<int> languageIndex;
    bool arabic;
  };
  // The order of precedence is Current_Language, then LanguageIndex, then the phone, where Other
  // counts as English. In the last case the phone is Arabic and the index is 1, but the stored
  // "English" wins and the index must end as 0.
  const Case cases[] = {
      {"fresh, Arabic phone", SystemLanguage::Arabic, {}, {}, true},
      {"fresh, English phone", SystemLanguage::English, {}, {}, false},
      {"fresh, other phone", SystemLanguage::Other, {}, {}, false},
      {"English chosen on an Arabic phone", SystemLanguage::Arabic, "English", {}, false},
      {"Arabic chosen on an English phone", SystemLanguage::English, "Arabic", {}, true},
      {"only the tables' index saved", SystemLanguage::Arabic, {}, 0, false},
      {"keys that disagree: the choice wins", SystemLanguage::English, "Arabic", 0, true},
      {"keys that disagree the other way", SystemLanguage::Arabic, "English", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp runs once per test, not per case. Without this reset the first case would leave
    // "Arabic" and 1 in the preferences, and the second would no longer be a fresh installation.
    Engine::Reset();
    PlayerPrefs::Close();
    if (c.currentLanguage) PlayerPrefs::SetString(keys::Current_Language, *c.currentLanguage);
    if (c.languageIndex) PlayerPrefs::SetInt(keys::LanguageIndex, *c.languageIndex);
    const Screen screen = StartMenuScreen(c.system);
    // One choice drives both kinds of label, and both keys hold it.
    EXPECT_EQ(screen.fixed->text, c.arabic ? ShapeArabicLine("الاعدادات") : "Settings");
    EXPECT_EQ(screen.keyed->text, c.arabic ? ShapeArabicLine(kArabicGreeting) : std::string(kEnglishGreeting));
    EXPECT_EQ(PlayerPrefs::GetString(keys::Current_Language), c.arabic ? "Arabic" : "English");
    // The default of -1 tells a key that was never written from a stored 0, which is a real index
    // (English).
    EXPECT_EQ(PlayerPrefs::GetInt(keys::LanguageIndex, -1), c.arabic ? 1 : 0);
  }
}

TEST_F(LanguageManagersTest, AnySwitchKeepsBothKeysAndBothKindsOfLabelTogether) {
  const Screen screen = StartMenuScreen(SystemLanguage::English);
  LanguageManager2::inst2->ChangeTextToArabic();
  // No frame runs between the switch and this check, so the fixed labels' manager has to refresh
  // the key-based labels within the call itself.
  EXPECT_EQ(screen.keyed->text, ShapeArabicLine(kArabicGreeting));
  EXPECT_EQ(PlayerPrefs::GetString(keys::Current_Language), "Arabic");
  // The tables' own switch records the choice too.
  LocalizationManager::instance->ChangeIndex();
  // ChangeIndex takes no target: called while the index is 1, it moves to 0, and the stored word
  // has to follow.
  EXPECT_EQ(PlayerPrefs::GetString(keys::Current_Language), "English");
  EXPECT_EQ(PlayerPrefs::GetInt(keys::LanguageIndex), 0);
  EXPECT_EQ(screen.keyed->text, kEnglishGreeting);
}

TEST_F(LanguageManagersTest, TheManagerKeepsTheScenesTextsAndLeavesUnwiredLabelsAlone) {
  // Starting in Arabic makes the first frame overwrite the labels, so the scene texts checked
  // below must have been captured before that write.
  AddManager("two_languages.json", 1);
  Text* pause = SceneLabel("PauseTitle", "PAUSED");
  Text* restart = SceneLabel("Restart", "RESTART");
  auto* manager = AddScreenManager<LanguageManager_In_Game>();
  manager->PauseMenuTitleText = pause;
  manager->RestartButton = restart;
  Frames(1);
  EXPECT_EQ(LanguageManager_In_Game::PauseMenuTitle, "PAUSED");
  EXPECT_EQ(LanguageManager_In_Game::Restart, "RESTART");
  // No label is wired for Home, so its captured text stays empty and the start still gets through
  // the other labels.
  EXPECT_EQ(LanguageManager_In_Game::Home, "");
  EXPECT_EQ(pause->text, ShapeArabicLine("آيقاف اللعب"));
  // Switching to English writes the manager's own wording, "Pause Menu", and does not put back the
  // captured "PAUSED".
  manager->ChangeTextToEnglish();
  EXPECT_EQ(pause->text, "Pause Menu");
  EXPECT_EQ(restart->text, "Restart");
}

TEST_F(LanguageManagersTest, AGoneLabelEndsTheGuardedSwitchThere) {
  AddManager("two_languages.json");
  Text* back = SceneLabel("Back", "BACK");
  Text* gone = SceneLabel("Settings", "SETTINGS");
  Text* exit = SceneLabel("Exit", "EXIT?");
  auto* manager = AddScreenManager<LanguageManager2>();
  manager->BackButton = back;
  manager->SettingsText = gone;
  manager->ExitText = exit;
  Frames(1);
  // The label goes after the first frame has written all three, and another frame passes before
  // the switch meets the missing one.
  Destroy(gone->gameObject());
  Frames(1);
  manager->ChangeTextToArabic();
  EXPECT_EQ(back->text, ShapeArabicLine("رجوع"));
  // This is the English text from the first frame, not the scene's "EXIT?". The label was wired,
  // but the Arabic pass stopped at the missing label before reaching it, while Back, earlier in
  // the pass, was changed.
  EXPECT_EQ(exit->text, "Do you really want to quit the game?");
  // The choice is stored even though the pass over the labels ended early.
  EXPECT_EQ(PlayerPrefs::GetString(keys::Current_Language), "Arabic");
}

TEST_F(LanguageManagersTest, TheArabicFreeLabelShowsOnTheFreeCarOnly) {
  AddManager("two_languages.json");
  Text* free = SceneLabel("Free", "150");
  auto* manager = AddScreenManager<LanguageManager2>();
  manager->FreeText = free;
  Frames(1);
  // The English label reads "Free" with no car picker involved; the page matters only for the
  // Arabic text.
  EXPECT_EQ(free->text, "Free");
  struct Case {
    std::optional<int> page;  // empty: no car picker has started
    bool showsFree;
  };
  for (const Case c : {Case{std::nullopt, false}, Case{0, false}, Case{5, false}, Case{9, true}}) {
    SCOPED_TRACE(c.page ? std::to_string(*c.page) : "no picker");
    // Puts the price back before each switch, so an unchanged "150" shows that this case wrote
    // nothing.
    free->text = "150";
    // An empty function stands for no picker. Otherwise the lambda holds its own copy of the page,
    // because carPickerPage outlives the loop variable.
    localisation::carPickerPage = c.page ? std::function<std::optional<int>()>([p = *c.page] { return p; })
                                         : std::function<std::optional<int>()>();
    manager->ChangeTextToArabic();
    EXPECT_EQ(free->text, c.showsFree ? ShapeArabicLine("مجاناً") : "150");
  }
}

TEST_F(LanguageManagersTest, TheOnlineScreensArabicSizesGoBackWhenSwitchingToEnglish) {
  AddManager("two_languages.json");
  Text* cash = SceneLabel("Cash", "CASH", {200, 50});
  Text* price = SceneLabel("Price", "1250", {180, 50});
  auto* manager = AddScreenManager<LanguageManager_Photon>();
  manager->CashMoneyText = cash;
  manager->PriceMoneCashText = price;
  Frames(1);
  auto size = [](const Text* label) { return label->gameObject().GetComponent<RectTransform>()->size(); };
  manager->ChangeTextToArabic();
  EXPECT_EQ(size(cash), Vector2(257, 65));
  EXPECT_EQ(size(price), Vector2(295, 65));
  EXPECT_EQ(cash->text, ShapeArabicLine(": الرصيد المتوفر"));
  // The price label is only resized, from 180x50 to 295x65; its number is left alone.
  EXPECT_EQ(price->text, "1250");
  manager->ChangeTextToEnglish();
  // Each label returns to its own scene size, so the widths 200 and 180 are deliberately
  // different.
  EXPECT_EQ(size(cash), Vector2(200, 50));
  EXPECT_EQ(size(price), Vector2(180, 50));
  EXPECT_EQ(cash->text, "Cash");
}

TEST_F(LanguageManagersTest, TheSettingsLanguageButtonOffersTheOtherLanguage) {
  struct Case {
    int index;
    bool arabicFaceShown;
    const char* text;
    const char* font;
  };
  // Must outlive the cases, which keep only a pointer to its characters.
  const std::string arabicWord = ShapeArabicLine("عربي");
  // Index 0 is English: the EN face shows and carries the Arabic word in the shared Arabic font.
  // Index 1 shows the AR face reading "ENGLISH". The face follows the current language, its text
  // the one on offer.
  const Case cases[] = {{0, false, arabicWord.c_str(), kSharedArabicFont}, {1, true, "ENGLISH", "english"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    Engine::Reset();
    PlayerPrefs::Close();
    // With the preferences closed and no choice stored, the index acts through the phone's
    // language.
    AddManager("two_languages.json", c.index);
    Text* arText = SceneLabel("AR_Button", "-");
    Text* enText = SceneLabel("EN_Button", "-");
    {
      World::BuildScope build;
      auto* button = GameObject::Create("Language")->AddComponent<Settings_arabic_English>();
      button->AR_Button = &arText->gameObject();
      button->EN_Button = &enText->gameObject();
      button->AR_Button_Text = arText;
      button->EN_Button_Text = enText;
    }
    Frames(1);
    Text* shown = c.arabicFaceShown ? arText : enText;
    EXPECT_TRUE(shown->gameObject().activeSelf());
    EXPECT_FALSE((c.arabicFaceShown ? enText : arText)->gameObject().activeSelf());
    EXPECT_EQ(shown->text, c.text);
    EXPECT_EQ(shown->font, c.font);
  }
}

}  // namespace
}  // namespace localisation_test

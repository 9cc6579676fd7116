// A player switches the language in the settings: the menu, the run that
// follows and its pause menu show every label in Arabic, and back in English
// after switching back. Only the player's name, the cars' names, numbers,
// prices, the pause sign and the button offering English may stay in Latin
// letters.
#include <algorithm>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "menus/CarCatalogue.h"
#include "menus/MenuGame.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"

namespace languages_test {
namespace {

using namespace engine;
using menus_test::MenuGame;

// Every label of the game on screen: path -> text. The ads SDK's test ad
// is not the game's, and the first menu's overlay is tapped away.
std::map<std::string, std::string> ShownLabels() {
  std::map<std::string, std::string> shown;
  for (const auto& go : World::Get().objects()) {
    if (!go->activeInHierarchy()) continue;
    const std::string path = go->path();
    if (path.rfind("TestBanner/", 0) == 0 || path.rfind("SplashCanvas/", 0) == 0) continue;
    if (const Text* label = go->GetComponent<Text>(); label && !label->text.empty()) {
      shown[path] = label->text;
    }
  }
  return shown;
}

// The player's name, the pause sign, the button that offers English, the
// cars' names (the same in every language) and the prices (the platform
// store's own texts).
bool MayStayLatin(const std::string& text) {
  static const std::regex kAllowed("GUEST-[0-9]+|II|ENGLISH|[A-Z]{3} [0-9.]+");
  const std::vector<std::string> cars = store::DefaultCarNames();
  return std::regex_match(text, kAllowed) || std::find(cars.begin(), cars.end(), text) != cars.end();
}

bool HasLatin(const std::string& text) { return std::regex_search(text, std::regex("[A-Za-z]")); }

// The labels that are still English on an Arabic screen.
std::string EnglishLeft(const std::map<std::string, std::string>& shown) {
  std::string left;
  for (const auto& [path, text] : shown) {
    if (HasLatin(text) && !MayStayLatin(text)) left += "\n  " + path + ": " + text;
  }
  return left;
}

// The worded labels that read otherwise in `now` (numbers move on).
std::string Changed(const std::map<std::string, std::string>& before, const std::map<std::string, std::string>& now) {
  std::string changed;
  for (const auto& [path, text] : before) {
    if (!HasLatin(text)) continue;
    const auto found = now.find(path);
    if (found == now.end()) changed += "\n  " + path + " is gone";
    else if (found->second != text) changed += "\n  " + path + ": " + text + " -> " + found->second;
  }
  for (const auto& [path, text] : now) {
    if (HasLatin(text) && !before.count(path)) changed += "\n  " + path + " is new: " + text;
  }
  return changed;
}

// Every label with words in `english` reads otherwise in `arabic`.
void ExpectEveryWordedLabelChanged(const std::map<std::string, std::string>& english,
                                   const std::map<std::string, std::string>& arabic, const std::string& screen) {
  int worded = 0;
  for (const auto& [path, text] : english) {
    if (!HasLatin(text) || MayStayLatin(text)) continue;
    ++worded;
    ASSERT_TRUE(arabic.count(path)) << screen << ": " << path << " is gone";
    EXPECT_NE(arabic.at(path), text) << screen << ": " << path;
  }
  EXPECT_GT(worded, 3) << screen;
  EXPECT_EQ(EnglishLeft(arabic), "") << screen;
}

const char* kToTheRunsPauseMenu =
    R"([{"at":0.2,"click":"PlayNormal_Btn"},{"when":"PauseButton","wait":0.5,"click":"PauseButton"}])";

TEST(LanguageSwitch, TheSettingsSwitchRelabelsTheMenuAndEveryScreenAfterIt) {
  TempDir dir;
  MenuGame game(dir, {.scene = "MainMenu",
                      .prefs = {"BounsView=int:2", "NewGUSTName=string:GUEST-424242",
                                "FirstTimePlaying_GamePlay=string:false"}});
  game.Play(R"([{"at":0.1,"click":"SplashComponents"}])", 1.0);
  const auto englishMenu = ShownLabels();
  game.Play(kToTheRunsPauseMenu, 3.0);
  ASSERT_EQ(MenuGame::Scene(), "NewGamePlay");
  const auto englishRun = ShownLabels();
  ASSERT_TRUE(englishRun.count("GameCanvas/PauseMenu/Card/Title"));

  game.Play(R"([{"click":"PauseHome_Btn"},{"when":"Settings_Btn","wait":0.5,"click":"Settings_Btn"},
               {"at":1.5,"click":"ToArabic_Btn"},{"at":1.7,"click":"SettingsClose_Btn"}])",
            2.5);
  ASSERT_EQ(MenuGame::Scene(), "MainMenu");
  EXPECT_EQ(PlayerPrefs::GetString("Current_Language"), "Arabic");
  EXPECT_EQ(PlayerPrefs::GetInt("LanguageIndex"), 1);
  ExpectEveryWordedLabelChanged(englishMenu, ShownLabels(), "menu");
  game.Play(kToTheRunsPauseMenu, 3.0);
  ASSERT_EQ(MenuGame::Scene(), "NewGamePlay");
  ExpectEveryWordedLabelChanged(englishRun, ShownLabels(), "run");

  // And back: the next screens are English again.
  game.Play(R"([{"click":"PauseHome_Btn"},{"when":"Settings_Btn","wait":0.5,"click":"Settings_Btn"},
               {"at":1.5,"click":"ToEnglish_Btn"},{"at":1.7,"click":"SettingsClose_Btn"}])",
            2.5);
  EXPECT_EQ(Changed(englishMenu, ShownLabels()), "");
  game.Play(kToTheRunsPauseMenu, 3.0);
  EXPECT_EQ(Changed(englishRun, ShownLabels()), "");
}

TEST(LanguageSwitch, AFirstStartOnAnArabicPhoneIsInArabicAndASavedEnglishStaysEnglish) {
  for (const bool englishSaved : {false, true}) {
    SCOPED_TRACE(englishSaved ? "English saved" : "fresh installation");
    std::vector<std::string> prefs = {"BounsView=int:2", "NewGUSTName=string:GUEST-424242"};
    if (englishSaved) prefs.push_back("Current_Language=string:English");
    TempDir profile;
    MenuGame game(profile, {.scene = "MainMenu", .prefs = prefs, .language = "ar"});
    game.Play(R"([{"at":0.1,"click":"SplashComponents"}])", 1.0);
    const std::string shown = EnglishLeft(ShownLabels());
    if (englishSaved) {
      EXPECT_NE(shown, "");
      EXPECT_EQ(PlayerPrefs::GetString("Current_Language"), "English");
    } else {
      EXPECT_EQ(shown, "");
      EXPECT_EQ(PlayerPrefs::GetString("Current_Language"), "Arabic");
      EXPECT_EQ(PlayerPrefs::GetInt("LanguageIndex"), 1);
    }
  }
}

}  // namespace
}  // namespace languages_test

// The texts the game ships: both languages load and carry every key of the
// run, the menus and the online screens.
#include "LocalisationFixture.h"
#include "localisation/LobbyTextKeys.h"
#include "localisation/MenuTextKeys.h"
#include "localisation/RunTextKeys.h"
#include "platform/text/ArabicShaper.h"

#include <iterator>
#include <vector>

namespace localisation_test {
namespace {

// Loads the game's real text file, so the resource root must point at the assets before the
// manager is added and starts loading. The keys the screens use are looked up in both tables,
// index 0 for English and 1 for Arabic, then the tables are compared whole. Labels then check that
// shaping keeps the vowel marks.
TEST_F(LocalisationTest, TheShippedFileHasEveryScreenKeyInBothLanguages) {
  Resources::SetRoot(TARMACRUSH_ASSET_DIR);
  LocalizationManager* manager = AddManager(kLocalizationFile);
  ASSERT_TRUE(manager->GetIsReady());
  ASSERT_EQ(manager->localizedTextManager.size(), 2u);
  const auto& english = manager->localizedTextManager[0].localizedText;
  const auto& arabic = manager->localizedTextManager[1].localizedText;

  std::vector<const char*> screenKeys(std::begin(text_keys::kRunScreens), std::end(text_keys::kRunScreens));
  screenKeys.insert(screenKeys.end(), std::begin(text_keys::kMenuScreens), std::end(text_keys::kMenuScreens));
  screenKeys.insert(screenKeys.end(), std::begin(text_keys::kLobbyScreens), std::end(text_keys::kLobbyScreens));
  for (const char* key : screenKeys) {
    SCOPED_TRACE(key);
    // A failed ASSERT leaves the test before at(), which would throw for an absent key.
    ASSERT_TRUE(english.count(key));
    ASSERT_TRUE(arabic.count(key));
    EXPECT_FALSE(english.at(key).empty());
    // Arabic letters in logical order: the shaper turns them into other forms.
    EXPECT_NE(ShapeArabicLine(arabic.at(key)), arabic.at(key));
  }
  // Both directions are needed: a key held by only one table may be outside the screen lists.
  for (const auto& [key, value] : english) EXPECT_TRUE(arabic.count(key)) << key << " has no Arabic text";
  for (const auto& [key, value] : arabic) EXPECT_TRUE(english.count(key)) << key << " has no English text";
}

TEST_F(LocalisationTest, ArabicLabelsKeepTheVowelMarksTheirTextsCarry) {
  Resources::SetRoot(TARMACRUSH_ASSET_DIR);
  AddManager(kLocalizationFile)->ChangeLanguage(1);
  // The mark is a combining character of its own, so it can be searched for as bytes in the shaped
  // UTF-8 text.
  constexpr const char* kTanweenFath = "\u064B";
  for (const char* key : {"continue.free", "continue.no_thanks"}) {
    SCOPED_TRACE(key);
    Text* label = AddLabel(key);
    Frames(1);
    EXPECT_NE(label->text.find(kTanweenFath), std::string::npos) << label->text;
  }
}

}  // namespace
}  // namespace localisation_test

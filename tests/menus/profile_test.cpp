// The profile as the player sees it: the name typed in, the rank in both
// languages, and the sound and music switches, each with its own icons.
#include "MenuGame.h"
#include "platform/audio/AudioSource.h"
#include "platform/text/ArabicShaper.h"
#include "platform/ui/Text.h"

namespace menus_test {
namespace {

// Starts the main menu with chosen preferences, types or taps as a player would, and compares what
// was stored with what the labels show. Switches and rank levels are read by which of their child
// objects is active, since Active finds nothing for a hidden one. The typed name is stored apart
// from the guest name, and the tests check both.
const std::vector<std::string> kReturning = {"BounsView=int:2", "NewGUSTName=string:GUEST-123456"};

// Records a failure for a missing or hidden object and returns an empty string, so the remaining
// checks of the test still run.
std::string TextOf(const std::string& path) {
  GameObject* go = Active(path);
  EXPECT_NE(go, nullptr) << path;
  return go ? go->GetComponent<Text>()->text : "";
}

// When kept equals the guest name, the typed text was turned down and no display name may be
// stored.
struct NameCase {
  const char* name;
  std::string typed;
  std::string kept;  // the display name afterwards
};

class TypedNameTest : public ::testing::TestWithParam<NameCase> {};

// Closing the profile saves what was typed, as the back of the panel does.
TEST_P(TypedNameTest, ClosingTheProfileKeepsTheTypedNameTrimmedAndWithinTheLimit) {
  const NameCase& c = GetParam();
  TempDir dir;
  MenuGame game(dir, {.scene = "MainMenu", .prefs = kReturning});
  game.Play(R"([{"at":0.1,"click":"Profile_Btn"},{"at":0.7,"click":"ChangeName_Btn"}])", 1.3);
  // Built with the JSON library instead of as a raw string, so that the tab and the Arabic letters
  // in the typed text are escaped correctly.
  game.Play(nlohmann::json::array({{{"text", c.typed}, {"into", "NameField"}},
                                   {{"at", 0.1}, {"click", "ProfileBack_Btn"}}})
                .dump(),
            0.7);
  EXPECT_EQ(PlayerPrefs::GetString("NewDisplayName"), c.kept == "GUEST-123456" ? "" : c.kept);
  EXPECT_EQ(TextOf("MenuCanvas/MainComponents/MainMenu/Profile_Btn/PlayerName"), c.kept);
  // The guest identity the backend signs in with stays.
  EXPECT_EQ(PlayerPrefs::GetString("NewGUSTName"), "GUEST-123456");
  // Works in both directions: a new name must be passed on as a rename, and a blank one must not
  // cause a rename to the old name.
  EXPECT_EQ(LoggedContaining("Renaming the player \"" + c.kept + "\""), c.kept != "GUEST-123456");
}

// The first 16 letters of the long name are "Speedy Gonzales" and a space. That space is trimmed
// too, which leaves 15. The Arabic name is cut after 16 letters counting its two spaces, which is
// 30 bytes in UTF-8, so a limit in bytes would cut it much earlier.
INSTANTIATE_TEST_SUITE_P(
    Names, TypedNameTest,
    ::testing::Values(NameCase{"Trimmed", "  Tom Racer \t", "Tom Racer"},
                      NameCase{"CutToSixteenLetters", "Speedy Gonzales the Second", "Speedy Gonzales"},
                      NameCase{"ArabicCountsLetters", "سائق الطريق السريع جدا", "سائق الطريق السر"},
                      NameCase{"BlankKeepsTheOldName", "    ", "GUEST-123456"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Profile, ShowsTheRankRunsDistancesAndCoinsOfTheStoredProfile) {
  TempDir dir;
  // The last distance of 301 is above the stored best of 120, so the start of the menu has to
  // raise the best.
  MenuGame game(dir, {.scene = "MainMenu",
                      .prefs = {"BounsView=int:2", "HighScoreValue=int:120", "Distancetraveled=int:301",
                                "GamesPlayed=int:9", "MoneySocre1=int:55"}});
  game.Play("[]", 0.1);
  const std::string profile = "MenuCanvas/MainComponents/PlayerProfile/";
  // The last run beat the best: the best is raised before the rank is derived.
  EXPECT_EQ(PlayerPrefs::GetInt("HighScoreValue"), 301);
  EXPECT_EQ(TextOf(profile + "BestRow/Value"), "301");
  EXPECT_EQ(TextOf(profile + "LastRunRow/Value"), "301");
  EXPECT_EQ(TextOf(profile + "RunsRow/Value"), "9");
  EXPECT_EQ(TextOf(profile + "CoinsRow/Value"), "55");
  EXPECT_EQ(TextOf("CoinsText"), "55");
  // The rank follows from the raised best: 301 is level 3, and 3 * 14 gives the 42 percent below.
  // The old best of 120 would have been level 2.
  EXPECT_EQ(TextOf(profile + "ProgressLevel"), "YOU ARE CURRENTLY AT: EXPERIENCED");
  EXPECT_EQ(TextOf(profile + "ProgressPercent"), "42% PROGRESS");
  EXPECT_EQ(TextOf("RankLine"), "YOU'RE A RACER:EXPERIENCED");
  // Each level has two pictures, one for the current level and one for the others, and just one of
  // them is active.
  EXPECT_NE(Active(profile + "RankLevels/Level3_Current"), nullptr);
  EXPECT_EQ(Active(profile + "RankLevels/Level3_Other"), nullptr);
  EXPECT_NE(Active(profile + "RankLevels/Level2_Other"), nullptr);
  EXPECT_TRUE(LoggedContaining("UnnyNet: report score 301 to leaderboard Tarmacrush"));
}

TEST(Profile, AFreshInstallationGetsASixDigitGuestNameLevelOneAndEverySwitchOn) {
  TempDir dir;
  MenuGame game(dir, {.scene = "MainMenu"});
  game.Play("[]", 0.1);
  const std::string name = PlayerPrefs::GetString("NewGUSTName");
  // "GUEST-" and six digits make 12. This is an ASSERT because the name is cut up next.
  ASSERT_EQ(name.size(), 12u);
  EXPECT_EQ(name.substr(0, 6), "GUEST-");
  EXPECT_EQ(TextOf("RankLine"), "YOU'RE A RACER:AMATEUR");
  // The switches are stored as the words true and false and not as numbers, and a first start has
  // to write them.
  for (const char* key : {"OnOff_MusicS", "OnOff_MusicBGGame", "OnOff_CarSelectionFeatureGame"}) {
    EXPECT_EQ(PlayerPrefs::GetString(key), "true") << key;
  }
}

TEST(Profile, SwitchingToArabicRelabelsTheRankWithoutReloading) {
  TempDir dir;
  MenuGame game(dir, {.scene = "MainMenu", .prefs = {"BounsView=int:2", "HighScoreValue=int:1501"}});
  game.Play(R"([{"at":0.1,"click":"Settings_Btn"},{"at":0.7,"click":"ToArabic_Btn"}])", 0.8);
  EXPECT_EQ(PlayerPrefs::GetInt("LanguageIndex"), 1);
  EXPECT_EQ(PlayerPrefs::GetString("Current_Language"), "Arabic");
  // Each part is shaped by itself and the rank's name is put in front of the label. In the
  // finished line it stands to the left, where a reader going from right to left comes to it last.
  EXPECT_EQ(TextOf("RankLine"), ShapeArabicLine("سفاح") + ShapeArabicLine("أنت متسابق : "));
  EXPECT_EQ(Active("RankLine")->GetComponent<Text>()->font, "arabic");
  EXPECT_EQ(TextOf("MenuCanvas/SettingsPanel/Title"), ShapeArabicLine("الاعدادات"));
  EXPECT_EQ(MenuGame::Scene(), "MainMenu");
  EXPECT_EQ(SceneManager::loadedScenes().size(), 1u);
}

// Which faces each switch shows, starting from both on.
TEST(Settings, EachSwitchShowsItsOwnSetting) {
  TempDir dir;
  MenuGame game(dir, {.scene = "MainMenu", .prefs = kReturning});
  // Looks the objects up anew on each call, so it reports the state after the latest tap.
  auto faces = [] {
    return std::string(Active("MenuCanvas/SettingsPanel/Sound_Btn/On") ? "sound on" : "sound off") + ", " +
           (Active("MenuCanvas/SettingsPanel/Music_Btn/On") ? "music on" : "music off");
  };
  game.Play(R"([{"at":0.1,"click":"Settings_Btn"}])", 0.7);
  EXPECT_EQ(faces(), "sound on, music on");
  GameObject* music = GameObject::FindWithTag("BG_Music");
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->GetComponent<AudioSource>()->isPlaying());

  game.Play(R"([{"click":"Sound_Btn"}])", 0.1);
  EXPECT_EQ(faces(), "sound off, music on");
  EXPECT_EQ(PlayerPrefs::GetString("OnOff_MusicS"), "false");
  // This source follows the Sound switch. It stops when Sound goes off, and it plays again at the
  // end although Music is still off.
  EXPECT_FALSE(music->GetComponent<AudioSource>()->isPlaying());
  game.Play(R"([{"click":"Music_Btn"}])", 0.1);
  EXPECT_EQ(faces(), "sound off, music off");
  game.Play(R"([{"click":"Sound_Btn"}])", 0.1);
  EXPECT_EQ(faces(), "sound on, music off");
  EXPECT_TRUE(music->GetComponent<AudioSource>()->isPlaying());

  game.Play(R"([{"click":"CarPanel_Btn"}])", 0.1);
  // The switch takes effect in the menu at once: the setting is stored and the container panel is
  // gone after 0.1 seconds.
  EXPECT_EQ(PlayerPrefs::GetString("OnOff_CarSelectionFeatureGame"), "false");
  EXPECT_EQ(Active("CarContainerPanel"), nullptr);
}

}  // namespace
}  // namespace menus_test

// The menu's way out to every scene of the game: which button loads what,
// behind the loader's progress bar where it should, and what stays when the
// phone is offline.
#include "MenuGame.h"
#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"

namespace menus_test {
namespace {

const std::vector<std::string> kReturning = {"BounsView=int:2"};

// Holds the loads in order with repeats kept, so comparing the whole list also rules out an extra
// load.
std::vector<std::string> Loaded() { return SceneManager::loadedScenes(); }

TEST(SceneGraph, PlayLoadsTheRunBehindTheFillingProgressBar) {
  TempDir dir;
  MenuGame game(dir, {.scene = "MainMenu", .prefs = kReturning});
  // Stops 0.05 seconds after the click, so that the sampling below begins while the bar is still
  // nearly empty.
  game.Play(R"([{"at":0.1,"click":"PlayNormal_Btn"}])", 0.15);
  std::vector<float> fills;
  // The condition doubles as the sampler: each time it is checked it notes the bar's fill, if the
  // bar is there, and then asks whether the run has come. The 3 is the time limit.
  ASSERT_TRUE(game.PlayUntil(
      [&] {
        if (GameObject* bar = Active("SceneLoader/LoaderCanvas/Bar/Fill")) {
          fills.push_back(bar->GetComponent<Image>()->fillAmount());
        }
        return MenuGame::Scene() == "NewGamePlay";
      },
      3));
  // Makes sure there are enough samples for the order to mean something, and guards front() and
  // back() against an empty list. Equal neighbours count as sorted, so the bar may pause but not
  // fall back.
  ASSERT_GE(fills.size(), 5u);
  EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end()));
  EXPECT_LT(fills.front(), 0.2f);
  EXPECT_GT(fills.back(), 0.8f);
  game.Play("[]", 0.05);
  EXPECT_EQ(Active("SceneLoader/LoaderCanvas"), nullptr) << "the bar goes once the run is in";
  EXPECT_EQ(PlayerPrefs::GetString("MultiGame"), "Single");
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"MainMenu", "NewGamePlay"}));
}

// Shared by the two suites below. The last field is the value the button must leave in the
// MultiGame preference.
struct ModeCase {
  const char* name;
  const char* button;
  const char* scene;
  const char* multiGame;
};

class ModeTest : public ::testing::TestWithParam<ModeCase> {};

// The other run modes load their scenes at once, with no progress bar.
TEST_P(ModeTest, EachModeButtonLoadsItsScene) {
  const ModeCase& c = GetParam();
  TempDir dir;
  MenuGame game(dir, {.scene = "MainMenu", .prefs = kReturning});
  game.Play(std::string(R"([{"at":0.1,"click":")") + c.button + R"("}])", 0.5);
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"MainMenu", c.scene}));
  EXPECT_EQ(MenuGame::Scene(), c.scene);
  EXPECT_EQ(PlayerPrefs::GetString("MultiGame"), c.multiGame);
  EXPECT_EQ(Active("SceneLoader/LoaderCanvas"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ModeTest,
    ::testing::Values(ModeCase{"Inverse", "PlayInverse_Btn", "GameMode1_Inverse", "Single"},
                      ModeCase{"TwoPlayers", "TwoPlayers_Btn", "BluetoothNormalMode", "Multi"},
                      ModeCase{"TwoPlayersInverse", "TwoPlayersInverse_Btn", "BluetoothInverseMode", "Multi"}),
    [](const auto& info) { return std::string(info.param.name); });

// A fixture of its own, so that the online rows run only the test with the progress bar and not
// the one that expects none.
class OnlineModeTest : public ::testing::TestWithParam<ModeCase> {};

// The online lobbies load behind the progress bar, as the run does.
TEST_P(OnlineModeTest, EachOnlineButtonLoadsItsLobbyBehindTheProgressBar) {
  const ModeCase& c = GetParam();
  TempDir dir;
  MenuGame game(dir, {.scene = "MainMenu", .prefs = kReturning});
  game.Play(std::string(R"([{"at":0.1,"click":")") + c.button + R"("}])", 0.15);
  bool barShown = false;
  ASSERT_TRUE(game.PlayUntil(
      [&] {
        // Collected over all checks, because the bar may already be gone at the one that sees the
        // new scene.
        barShown |= Active("SceneLoader/LoaderCanvas/Bar/Fill") != nullptr;
        return MenuGame::Scene() == c.scene;
      },
      3));
  EXPECT_TRUE(barShown);
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"MainMenu", c.scene}));
  EXPECT_EQ(PlayerPrefs::GetString("MultiGame"), c.multiGame);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, OnlineModeTest,
    ::testing::Values(ModeCase{"OnlineRandom", "PlayVsRandom_Btn", "PhotonRandom_GameScene", "Multi"},
                      ModeCase{"OnlineFriend", "PlayVsFriend_Btn", "PhotonFriend_GameScene", "Multi"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SceneGraph, AnOnlineModeWithoutInternetShowsTheNoticeAndLoadsNothing) {
  TempDir dir;
  MenuGame game(dir, {.scene = "MainMenu", .prefs = kReturning, .internet = false});
  // Both buttons are tried in one game, so the notice has to be sent away each time; left in
  // place, it would make the second button's check pass by itself.
  for (const char* button : {"PlayVsRandom_Btn", "PlayVsFriend_Btn"}) {
    game.Play(std::string(R"([{"at":0.1,"click":")") + button + R"("}])", 0.7);
    // The notice slides between two places: (0, 0) is on screen, and (0, 4000) is where it is
    // parked after Back.
    EXPECT_EQ(AnchoredAt("MenuCanvas/MainComponents/InternetConnection"), Vector2(0, 0)) << button;
    EXPECT_EQ(Active("SceneLoader/LoaderCanvas"), nullptr);
    game.Play(R"([{"click":"InternetBack_Btn"}])", 0.6);
    EXPECT_EQ(AnchoredAt("MenuCanvas/MainComponents/InternetConnection"), Vector2(0, 4000));
  }
  EXPECT_EQ(Loaded(), std::vector<std::string>{"MainMenu"});
  // The refused buttons must not leave a mode behind for a later scene to read.
  EXPECT_EQ(PlayerPrefs::GetString("MultiGame"), "");
}

TEST(SceneGraph, TheBackendDemoAndItsBackButtonGoThereAndBack) {
  TempDir dir;
  MenuGame game(dir, {.scene = "MainMenu", .prefs = kReturning});
  // The settings panel gets 0.6 seconds to come in before its button is clicked. The example
  // scene's two clicks follow 0.1 seconds apart.
  game.Play(R"([{"at":0.1,"click":"Settings_Btn"},{"at":0.7,"click":"UnnyNet_Btn"},
                {"at":0.8,"click":"GetLeaders_Btn"},{"at":0.9,"click":"ExampleBack_Btn"}])", 1.0);
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"MainMenu", "UnnyNet_Example", "MainMenu"}));
}

// Each return to the menu builds its scene again; what lives across loads
// stays one of a kind.
TEST(SceneGraph, ReturningToTheMenuKeepsOneOfEachPersistentObject) {
  TempDir dir;
  MenuGame game(dir, {.scene = "MainMenu", .prefs = kReturning});
  // Two full rounds from menu to run and back. The "when" steps wait for a button of the next
  // scene, since the time a load takes is not fixed here, and the short waits let that scene
  // settle before the click.
  game.Play(R"([{"at":0.1,"click":"PlayNormal_Btn"},{"when":"PauseButton","wait":0.3,"click":"PauseButton"},
                {"wait":0.2,"click":"PauseHome_Btn"},{"when":"PlayNormal_Btn","wait":0.3,"click":"PlayNormal_Btn"},
                {"when":"PauseButton","wait":0.3,"click":"PauseButton"},{"wait":0.2,"click":"PauseHome_Btn"}])",
            5);
  // Fatal, because the counts below say nothing about duplicates unless the menu was really built
  // three times.
  ASSERT_EQ(Loaded(), (std::vector<std::string>{"MainMenu", "NewGamePlay", "MainMenu", "NewGamePlay", "MainMenu"}));
  game.Play("[]", 0.1);
  int music = 0, loaders = 0, jingles = 0, ads = 0;
  for (const GameObject* root : World::Get().roots()) {
    // Each comparison adds one for a match and zero otherwise. Only root objects are looked at, by
    // exact name.
    music += root->name == "BG_Music";
    loaders += root->name == "SceneLoader";
    jingles += root->name == "StartJingle";
    ads += root->name == "AdController";
  }
  EXPECT_EQ(music, 1);
  EXPECT_EQ(loaders, 1);
  EXPECT_EQ(jingles, 1);
  EXPECT_EQ(ads, 1);
  // The one music object that is left must also have kept playing, not just survived the loads.
  EXPECT_TRUE(GameObject::FindWithTag("BG_Music")->GetComponent<AudioSource>()->isPlaying());
}

}  // namespace
}  // namespace menus_test

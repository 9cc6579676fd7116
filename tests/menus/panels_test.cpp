// The menu's panels slide in and out by their buttons, and the phone's back
// key answers as the main screen's state says.
#include "MenuGame.h"
#include "menus/MainMenuButtonManager.h"
#include "menus/MainMenu_SceneManager.h"

namespace menus_test {
namespace {

// Taps the menu's buttons and reads where the panels stand afterwards. A closed panel is parked
// 4000 units to one side. Opening it brings it to (0, 0) and sends the main screen to (-4000, 0),
// and closing reverses both. Slides take time, so the tests play about 0.6 seconds before they
// compare positions exactly. The back key tests open a view in the same way, press Escape and
// check whether the exit question came up or the main screen returned.
constexpr const char* kMainScreen = "MenuCanvas/MainComponents/MainMenu";
const std::vector<std::string> kReturning = {"BounsView=int:2"};

// The buttons are given by object name and the panel by its name under MainComponents. parked is
// where the panel waits while closed, for example {0, 4000} for the shop.
struct SlideCase {
  const char* name;
  const char* open;
  const char* close;
  const char* panel;
  Vector2 parked;
};

class PanelSlideTest : public ::testing::TestWithParam<SlideCase> {};

TEST_P(PanelSlideTest, TheButtonSlidesThePanelInOverTheMainScreenAndBackOut) {
  const SlideCase& c = GetParam();
  TempDir dir;
  MenuGame game(dir, {.scene = "MainMenu", .prefs = kReturning});
  const std::string panel = std::string("MenuCanvas/MainComponents/") + c.panel;
  // Lets the movements at the start of the menu end before the parked position is read.
  game.Play("[]", 0.6);
  EXPECT_EQ(AnchoredAt(panel), c.parked);
  game.Play(std::string(R"([{"click":")") + c.open + R"("}])", 0.6);
  EXPECT_EQ(AnchoredAt(panel), Vector2(0, 0));
  EXPECT_EQ(AnchoredAt(kMainScreen), Vector2(-4000, 0));
  // For the other panels IsInMainMenu must be false while they are open. The leaderboard passes
  // either way, which goes with the back key asking to exit from there.
  EXPECT_FALSE(MainMenu_SceneManager::IsInMainMenu && std::string(c.panel) != "Leaderboard");
  game.Play(std::string(R"([{"click":")") + c.close + R"("}])", 0.6);
  EXPECT_EQ(AnchoredAt(panel), c.parked);
  EXPECT_EQ(AnchoredAt(kMainScreen), Vector2(0, 0));
  EXPECT_TRUE(MainMenu_SceneManager::IsInMainMenu);
}

INSTANTIATE_TEST_SUITE_P(
    Panels, PanelSlideTest,
    ::testing::Values(SlideCase{"CarShop", "CarShop_Btn", "CarShopBack_Btn", "CarShop", {0, 4000}},
                      SlideCase{"Profile", "Profile_Btn", "ProfileBack_Btn", "PlayerProfile", {0, -4000}},
                      SlideCase{"Promocode", "Promocode_Btn", "PromoBack_Btn", "Promocode", {-4000, 0}},
                      SlideCase{"Leaderboard", "Leaderboard_Btn", "LeaderboardBack_Btn", "Leaderboard", {-4000, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MenuPanels, TheChangeNamePanelSlidesInFromTheRightOverTheProfile) {
  TempDir dir;
  MenuGame game(dir, {.scene = "MainMenu", .prefs = kReturning});
  // The second tap waits until 0.7 seconds, when the profile has slid in and its button can be
  // reached.
  game.Play(R"([{"at":0.1,"click":"Profile_Btn"},{"at":0.7,"click":"ChangeName_Btn"}])", 1.3);
  EXPECT_EQ(AnchoredAt("MenuCanvas/MainComponents/ChangePlayerName"), Vector2(0, 0));
  game.Play(R"([{"click":"NameCancel_Btn"}])", 0.6);
  EXPECT_EQ(AnchoredAt("MenuCanvas/MainComponents/ChangePlayerName"), Vector2(4000, 0));
  // Cancel takes away only the upper panel, and the profile beneath it stays open.
  EXPECT_EQ(AnchoredAt("MenuCanvas/MainComponents/PlayerProfile"), Vector2(0, 0));
}

TEST(MenuPanels, ThePopUpsScaleInAndCloseAtOnce) {
  TempDir dir;
  MenuGame game(dir, {.scene = "MainMenu", .prefs = kReturning});
  // Stops 0.25 seconds after the tap, while the panel is still growing. The two bounds below would
  // fail if it appeared at full size at once.
  game.Play(R"([{"at":0.1,"click":"Settings_Btn"}])", 0.35);
  GameObject* settings = Active("SettingsPanel");
  ASSERT_NE(settings, nullptr);
  EXPECT_GT(settings->transform.localScale.x, 0.1f);
  EXPECT_LT(settings->transform.localScale.x, 0.9f);
  EXPECT_NE(Active("SettingDarkPanel"), nullptr);
  game.Play("[]", 0.3);
  EXPECT_FLOAT_EQ(settings->transform.localScale.x, 1);
  // Closing has only 0.05 seconds, so there is no room for scaling out, and the dark panel behind
  // has to go as well.
  game.Play(R"([{"click":"SettingsClose_Btn"}])", 0.05);
  EXPECT_EQ(Active("SettingsPanel"), nullptr);
  EXPECT_EQ(Active("SettingDarkPanel"), nullptr);
}

// What one press of the back key leaves on the screen, from a view opened
// by a few taps.
struct BackCase {
  const char* name;
  // A list of input events as JSON, where "[]" means that nothing is tapped.
  std::string taps;
  bool exitQuestion;
  // Whether the main screen stands at (0, 0) after the key press. It is separate from exitQuestion
  // because the question can also come up while the main screen is away.
  bool mainScreenIn;
};

class BackKeyTest : public ::testing::TestWithParam<BackCase> {};

TEST_P(BackKeyTest, OneBackPressFromAView) {
  const BackCase& c = GetParam();
  TempDir dir;
  MenuGame game(dir, {.scene = "MainMenu", .prefs = kReturning});
  game.Play("[]", 0.6);
  // The latest tap in the cases comes at 0.6 seconds, so 1.3 leaves its slide time to end before
  // Escape is pressed.
  game.Play(c.taps, 1.3);
  game.Play(R"([{"key":"Escape"}])", 0.6);
  EXPECT_EQ(Active("ExitFromGamePanel") != nullptr, c.exitQuestion);
  EXPECT_EQ(AnchoredAt(kMainScreen) == Vector2(0, 0), c.mainScreenIn);
  EXPECT_EQ(Active("SettingsPanel"), nullptr);
  EXPECT_EQ(Active("SettingDarkPanel"), nullptr);
}

// The leaderboard is the odd one out: back asks to exit and leaves the main screen off to the
// side, whereas the shop and the profile just close.
INSTANTIATE_TEST_SUITE_P(
    Views, BackKeyTest,
    ::testing::Values(
        BackCase{"MainScreenAsksToExit", "[]", true, true},
        BackCase{"CarShopReturnsToTheMainScreen", R"([{"click":"CarShop_Btn"}])", false, true},
        BackCase{"LeaderboardAsksToExit", R"([{"click":"Leaderboard_Btn"}])", true, false},
        BackCase{"SettingsCloseAndTheMainScreenStays", R"([{"click":"Settings_Btn"}])", false, true},
        BackCase{"ProfileReturnsToTheMainScreen", R"([{"click":"Profile_Btn"}])", false, true},
        // Closing the profile lands on the main screen, where back asks to exit.
        BackCase{"AfterTheProfileClosesBackAsksToExit",
                 R"([{"click":"Profile_Btn"},{"at":0.6,"click":"ProfileBack_Btn"}])", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BackKey, WhileTheExitQuestionIsUpBackDoesNothingAndCancelGivesItBack) {
  TempDir dir;
  MenuGame game(dir, {.scene = "MainMenu", .prefs = kReturning});
  // The second Escape comes while the question is already up. It must neither close the question
  // nor quit the game.
  game.Play(R"([{"at":0.2,"key":"Escape"},{"at":0.8,"key":"Escape"}])", 1.2);
  EXPECT_NE(Active("ExitFromGamePanel"), nullptr);
  EXPECT_FALSE(Application::quitRequested());
  game.Play(R"([{"click":"ExitNo_Btn"},{"at":0.3,"key":"Escape"}])", 0.6);
  EXPECT_NE(Active("ExitFromGamePanel"), nullptr) << "back works again after cancel";
  // Only the Yes button asks the application to quit, which is why the flag was checked as false
  // before.
  game.Play(R"([{"click":"ExitYes_Btn"}])", 0.1);
  EXPECT_TRUE(Application::quitRequested());
}

}  // namespace
}  // namespace menus_test

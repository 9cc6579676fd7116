// How the game opens: the first launch of an installation, the logo of the
// launches after it, the menu's first-visit bonus and its splash overlay.
#include "MenuGame.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace menus_test {
namespace {

constexpr const char* kBonus = "MenuCanvas/MainComponents/Bouns";
constexpr const char* kMainScreen = "MenuCanvas/MainComponents/MainMenu";
constexpr const char* kOverlay = "SplashCanvas/SplashComponents";

int Coins() { return PlayerPrefs::GetInt("MoneySocre1"); }

// Two processes on one profile, as a player launches the game twice.
TEST(FrontDoor, TheFirstLaunchRunsAtOnceAndTheNextOneOpensTheMenuAfterTheLogo) {
  TempDir dir;
  // Both launches get the same arguments and so the same profile: what the first one saves is all
  // that can make the second open differently.
  const std::string args = "--headless --seconds 6 --profile " + dir.file("profile");
  const auto first = RunGame(args, dir.file("first.json")).json();
  EXPECT_EQ(first["scenesLoaded"], nlohmann::json::array({"Start", "NewGamePlay"}));
  EXPECT_EQ(first["prefs"]["FirstTimePlaying_Splash"]["value"], "false");
  const auto second = RunGame(args, dir.file("second.json")).json();
  EXPECT_EQ(second["scenesLoaded"], nlohmann::json::array({"Start", "MainMenu"}));
}

TEST(FrontDoor, TheLogoFadesInAndOutThenTheSplashAnimationRunsUntilTheMenuAtFiveSeconds) {
  TempDir dir;
  {
    // The inner block ends this launch: the destructor shuts the app down before the second game
    // boots on the same profile, which by then is no longer fresh.
    MenuGame first(dir, {});
    first.Play("[]", 0.1);
    const GameObject* logo = Active("StartCanvas/Logo");
    EXPECT_TRUE(MenuGame::Scene() == "NewGamePlay" || !logo) << "no logo on the first launch";
    // The run loads behind the start screen, its pictures first.
    EXPECT_TRUE(first.PlayUntil([] { return MenuGame::Scene() == "NewGamePlay"; }, 1.0));
    // Tighter than the one-second limit of the wait above, which alone would let the run open as
    // late as 1.1 s.
    EXPECT_LT(Time::unscaledTime(), 0.6);
  }
  MenuGame game(dir, {});
  // Looks the logo up afresh at each call and does not check for null, so it may only be called
  // while the start screen is up.
  auto logoAlpha = [] { return Active("StartCanvas/Logo")->GetComponent<Image>()->color.a; };
  game.Play("[]", 0.55);
  EXPECT_GT(logoAlpha(), 0.2f);
  EXPECT_LT(logoAlpha(), 0.9f);
  game.Play("[]", 0.5);
  EXPECT_NEAR(logoAlpha(), 1.0f, 0.1f);
  game.Play("[]", 1.1);
  EXPECT_NEAR(logoAlpha(), 0.0f, 0.05f);
  EXPECT_NE(Active("StartCanvas/SplashAnimation"), nullptr);
  // The clock stands at 0.55 + 0.5 + 1.1 = 2.15 s here. Waiting 2.7 s more without the menu
  // reaches 4.85 s, and the next wait ends at 5.25 s, which brackets the five seconds.
  EXPECT_FALSE(game.PlayUntil([] { return MenuGame::Scene() == "MainMenu"; }, 2.7));
  EXPECT_TRUE(game.PlayUntil([] { return MenuGame::Scene() == "MainMenu"; }, 0.4));
  EXPECT_NEAR(Time::unscaledTime(), 5.0, 0.1);
}

TEST(FrontDoor, TheFirstVisitBonusPaysOneHundredOnceEvenWhenTappedTwice) {
  TempDir dir;
  {
    MenuGame game(dir, {.scene = "MainMenu", .prefs = {"MoneySocre1=int:7"}});
    game.Play("[]", 0.6);
    EXPECT_EQ(AnchoredAt(kBonus), Vector2(0, 0));
    EXPECT_EQ(AnchoredAt(kMainScreen), Vector2(-4000, 0));
    // The second tap lands while the panel is still sliding out.
    game.Play(R"([{"click":"TakeBonus_Btn"},{"at":0.2,"click":"TakeBonus_Btn"}])", 0.7);
    // 7 + 100 = 107; a second payment would show as 207.
    EXPECT_EQ(Coins(), 107);
    EXPECT_EQ(PlayerPrefs::GetInt("BounsView"), 2);
    EXPECT_EQ(AnchoredAt(kBonus), Vector2(4000, 0));
    EXPECT_EQ(AnchoredAt(kMainScreen), Vector2(0, 0));
    EXPECT_EQ(Active("CoinsText")->GetComponent<Text>()->text, "107");
  }
  // No preferences are preset this time, so the balance and the taken bonus can only come from the
  // profile.
  MenuGame later(dir, {.scene = "MainMenu"});
  later.Play("[]", 0.6);
  EXPECT_EQ(Active(kBonus), nullptr);
  EXPECT_EQ(AnchoredAt(kMainScreen), Vector2(0, 0));
  EXPECT_EQ(Coins(), 107);
}

TEST(FrontDoor, TheOverlayShowsOncePerProcessAndAReturnToTheMenuSkipsIt) {
  TempDir dir;
  MenuGame game(dir, {.scene = "MainMenu", .prefs = {"BounsView=int:2"}});
  // Nothing is tapped: the overlay has to last past 5.9 s and be gone by 6.1 s on its own.
  game.Play("[]", 5.9);
  EXPECT_NE(Active(kOverlay), nullptr);
  game.Play("[]", 0.2);
  EXPECT_EQ(Active(kOverlay), nullptr);

  game.Play(R"([{"click":"PlayNormal_Btn"},{"when":"PauseButton","wait":0.5,"click":"PauseButton"},
                {"wait":0.2,"click":"PauseHome_Btn"}])", 2.5);
  ASSERT_EQ(MenuGame::Scene(), "MainMenu");
  game.Play("[]", 0.05);
  EXPECT_EQ(Active(kOverlay), nullptr);
  // Shows that the menu really is built, so the missing overlay is not just an empty scene.
  EXPECT_NE(Active("MenuCanvas/Background"), nullptr);
  // Counts exact matches in the log; the menu has opened twice by now, yet the line may appear
  // once.
  EXPECT_EQ(Logged("StartSplashScreenForOnceFalse"), 1);
}

}  // namespace
}  // namespace menus_test

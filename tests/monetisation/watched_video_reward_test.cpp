// What a watched rewarded video earns, by scene, through the ad controller.
#include <ostream>
#include <string>

#include "AdsFixture.h"
#include "platform/render/Animator.h"
#include "prefs/Keys.h"

namespace ads_test {
namespace {

using prefs::Consts;

// A run scene's player car with its continue panel, shown or not.
void BuildRunScene(bool continuePanelShown) {
  GameObject* car = GameObject::Create("PlayerCar");
  auto* animator = car->AddComponent<Animator>();
  animator->AddBool("IsGameOver");
  animator->AddBool("IsSlippery");
  auto* driver = car->AddComponent<testmovecar>();
  driver->OilSlipperyAnimator = animator;
  // Each pair ties a pointer to a testmovecar member to an object name, so driver->*field fills
  // the five fields in one loop. A further panel needs only another pair.
  for (auto [field, name] : {std::pair{&testmovecar::GameOverPanel, "GameOverPanel"},
                             std::pair{&testmovecar::ContinuePanel, "ContinuePanel"},
                             std::pair{&testmovecar::GameOverWall, "GameOverWall"},
                             std::pair{&testmovecar::PauseButton, "PauseButton"},
                             std::pair{&testmovecar::GameShowenCounter, "GameShowenCounter"}}) {
    driver->*field = GameObject::Create(name);
  }
  // Hidden in every case, so the continue panel is the only panel whose state varies between runs.
  driver->GameOverPanel->SetActive(false);
  driver->ContinuePanel->SetActive(continuePanelShown);
}

using WatchedVideoRewardTest = AdsTest;

TEST_F(WatchedVideoRewardTest, InTheMenuItPaysEightCoinsAndShowsThemAtOnce) {
  PlayerPrefs::SetInt(Consts::Money, 49);
  // Starts at -1, which no coin count here equals, so a refresh that never ran cannot pass for a
  // shown amount.
  int shownCoins = -1, refreshes = 0;
  AdRewardTargets::UpdateScoreText = [&] {
    // Reads the stored coins at the moment of the call: 57 proves that the reward was saved before
    // the display was refreshed.
    shownCoins = PlayerPrefs::GetInt(Consts::Money, 0);
    ++refreshes;
  };
  GoogleAdMobController& ads = StartInMenu();
  int closed = 0;
  ads.OnAdClosedEvent.AddListener([&closed] { ++closed; });

  ads.ShowRewardedAd();
  Seconds(3 + kFrame);
  // The ad is still open here, so the 49 + 8 = 57 coins come from the reward and not from the
  // close.
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(PlayerPrefs::GetInt(Consts::Money, 0), 57);
  EXPECT_EQ(shownCoins, 57);
  CloseAd();

  EXPECT_EQ(closed, 1);
  // Still one after the close, which must neither pay nor refresh a second time.
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(PlayerPrefs::GetInt(Consts::Money, 0), 57);
}

TEST_F(WatchedVideoRewardTest, AVideoClosedBeforeItsEndEarnsNothing) {
  PlayerPrefs::SetInt(Consts::Money, 49);
  GoogleAdMobController& ads = StartInMenu();
  ads.ShowRewardedAd();
  // One second into a video that pays after three.
  Seconds(1);
  EXPECT_EQ(GameObject::Find("AdCloseButton"), nullptr);  // no way out before the end
  EXPECT_EQ(PlayerPrefs::GetInt(Consts::Money, 0), 49);
}

TEST_F(WatchedVideoRewardTest, AMenuWithoutItsCoinDisplayConnectedIsAClearError) {
  PlayerPrefs::SetInt(Consts::Money, 10);
  GoogleAdMobController& ads = StartInMenu();
  ads.ShowRewardedAd();
  Seconds(3 + kFrame);
  // UpdateScoreText is left unset in this test, yet the coins are paid, 10 + 8 = 18: a missing
  // display must not cost the player the reward.
  EXPECT_EQ(PlayerPrefs::GetInt(Consts::Money, 0), 18);
  bool reported = false;
  for (const LogLine& line : Debug::Lines()) {
    // The |= keeps an earlier match when later lines differ.
    reported |= line.level == LogLevel::Error &&
                line.message.find("MainMenuButtonManager.UpdateScoreText is not connected") != std::string::npos;
  }
  EXPECT_TRUE(reported);
}

struct RunCase {
  const char* scene;
  bool continuePanelShown;
  bool continues;
};
// GoogleTest finds this by argument type and uses it to print the parameter when a case fails.
void PrintTo(const RunCase& c, std::ostream* os) {
  *os << c.scene << (c.continuePanelShown ? " with" : " without") << " the continue panel";
}

// AdsTest is already a fixture, so only the parameter interface is added, not TestWithParam, which
// would bring in a second Test base.
class RunRewardTest : public AdsTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(RunRewardTest, ContinuesTheRunOnlyFromTheContinuePanelOfASinglePlayerRun) {
  PlayerPrefs::SetInt(Consts::Money, 30);
  int restarts = 0;
  // Differs from the 30 stored coins and from 30 + 8 = 38, so the final amount tells a continued
  // run (120) from a menu reward (38) and from no effect (30).
  AdRewardTargets::AvilableCoins = [] { return 120; };
  AdRewardTargets::Restart_Button = [&restarts] { ++restarts; };
  const RunCase run = GetParam();
  SceneManager::Register(run.scene, [run] { BuildRunScene(run.continuePanelShown); });
  // The controller starts in the menu and the same reference is used after the run scene loads, so
  // it has to outlive that load.
  GoogleAdMobController& ads = StartInMenu();
  Load(run.scene);
  // The crash stopped the clock at 12.7 s of driving, 7.9 s of distance.
  PlayerPrefs::SetString(prefs::keys::IsGameOverHappened, prefs::kTrue);
  // Only valid after the load, as the car built there provides inst. The fractions show that
  // saving cuts off rather than rounds: 12.7 gives 12 and 7.9 gives 7.
  testmovecar::inst->Timer_ = 12.7f;
  testmovecar::inst->Timer2 = 7.9f;

  ads.ShowRewardedAd();
  Seconds(3 + kFrame);
  CloseAd();

  EXPECT_EQ(restarts, run.continues ? 1 : 0);
  EXPECT_EQ(PlayerPrefs::GetInt(Consts::Money, 0), run.continues ? 120 : 30);
  EXPECT_EQ(testmovecar::SavedTimer1, run.continues ? 12 : 0);
  EXPECT_EQ(testmovecar::SavedTimer2, run.continues ? 7 : 0);
}

// NewGamePlay appears with the panel shown and hidden, so there the panel alone decides. The last
// two cases show the panel and still must not continue, so there the scene decides.
INSTANTIATE_TEST_SUITE_P(Scenes, RunRewardTest,
                         ::testing::Values(RunCase{"NewGamePlay", true, true},
                                           RunCase{"GameMode2NormalTraffic", true, true},
                                           RunCase{"NewGamePlay", false, false},
                                           RunCase{"GameMode1_Inverse", true, false},
                                           RunCase{"MultiplayerScene", true, false}),
                         [](const auto& info) {
                           // Test names must be unique within the suite, and the scene alone would
                           // give NewGamePlay twice.
                           const char* panel = info.param.continuePanelShown ? "_PanelShown" : "_PanelHidden";
                           return std::string(info.param.scene) + panel;
                         });

}  // namespace
}  // namespace ads_test

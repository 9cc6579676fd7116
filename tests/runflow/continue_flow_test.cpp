// The crash loop of a single-player run as a player plays it: the continue
// offers, what they cost, declining, and the game-over panel, pressed
// through the scene's buttons by scenario scripts.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "RunFlowGame.h"
#include "platform/social/backend/BackendClient.h"
#include "platform/text/ArabicShaper.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "runflow/ContinueGameManager.h"

namespace runflow_test {
namespace {

// Relies on GameObject::Find passing over inactive objects: the panel belongs to the scene from
// the start and counts as offered only once it is switched on.
bool ContinueOffered() { return Active("ContinuePanel"); }
bool GameOverShown() { return Active("GameOverPanel"); }
// Counts the scene the game booted into as well, so 1 means nothing was reloaded and 2 means one
// continue, decline or restart.
int Loads() { return static_cast<int>(SceneManager::loadedScenes().size()); }
// A label that is not showing makes TextOf return its "<no active label ...>" text, on which
// std::stoi throws, so a missing label fails the test instead of passing as 0.
int Shown(const std::string& label) { return std::stoi(TextOf(label)); }

// The free continue is spent: the first crash makes the paid offer.
const char* kFreeContinueSpent = "PlayingForOnce_FreeContinue=string:false";

// A press in the first frame of the offer comes before the score class has
// banked the run's coins; a player's press comes seconds later.
const char* kPressNow = R"([{"click":"%s"}])";
// The tests play this for 2 seconds, which leaves half a second after the wait for the press and
// the reload.
const char* kPressLater = R"([{"wait":1.5,"click":"%s"}])";

// Swaps the first "%s" for the button's name by plain text replacement, not by printf rules. The
// template has to contain a "%s", since replacing at npos throws std::out_of_range.
std::string Press(const char* when, const std::string& button) {
  std::string script = when;
  return script.replace(script.find("%s"), 2, button);
}

// Follows one profile through two crashes, once for each press time: the first crash offers the
// free continue alone, and the crash of the continued run offers coins and video alone.
TEST(ContinueOffer, FirstCrashOfAFreshProfileOffersOnlyTheFreeContinueWhichResumesAtTheCrashDistance) {
  for (const char* when : {kPressNow, kPressLater}) {
    SCOPED_TRACE(when);
    RunFlowGame game({.cue = {.crashAt = 4.5f, .coins = 3}});
    ASSERT_TRUE(game.PlayUntil(ContinueOffered, 8));
    EXPECT_TRUE(Active("ContinueFree_Btn"));
    EXPECT_FALSE(Active("ContinueByCoins_Btn"));
    EXPECT_FALSE(Active("ContinueVideo_Btn"));
    // The free continue is already marked as spent when the offer appears, before any button is
    // pressed.
    EXPECT_EQ(PlayerPrefs::GetString("PlayingForOnce_FreeContinue"), "false");

    // Two seconds end before the reloaded scene's own cue drops its coins, at 4.5 - 1 = 3.5
    // seconds, so the coin counters below must still be 0.
    game.Play(Press(when, "ContinueFree_Btn"), 2);
    ASSERT_EQ(Loads(), 2);
    const int crashDistance = PlayerPrefs::GetInt("Distancetraveled");
    EXPECT_GE(crashDistance, 4);
    // The run resumes from the stored whole number, so any fraction of the distance at the crash
    // is dropped.
    EXPECT_FLOAT_EQ(testmovecar::SavedTimer2, static_cast<float>(crashDistance));
    EXPECT_EQ(Money(), 3) << "the coins picked up before the crash are kept";
    EXPECT_EQ(PlayerPrefs::GetString("SwitchToCont", "Cont"), "Cont");
    // The continued run goes on from the crash's distance, without coins.
    EXPECT_EQ(ScoreManager::CoinCollectedCounter, 0);
    EXPECT_EQ(Shown("CoinsText"), 0);
    EXPECT_GE(Shown("DistanceText"), crashDistance);
    // The continued run has been moving for a moment by now and may have added one to the distance
    // it resumed from.
    EXPECT_LE(Shown("DistanceText"), crashDistance + 1);

    // Its crash makes the paid offer.
    ASSERT_TRUE(game.PlayUntil(ContinueOffered, 8));
    EXPECT_TRUE(Active("ContinueByCoins_Btn"));
    EXPECT_TRUE(Active("ContinueVideo_Btn"));
    EXPECT_FALSE(Active("ContinueFree_Btn"));
    // An empty script only runs frames, here 0.1 * 60 = 6, so that the second run's coins are
    // banked before the wallet label is read.
    game.Play("[]", 0.1);
    EXPECT_EQ(TextOf("WalletText"), "6") << "3 kept and 3 of the continued run";
  }
}

// Pressed between the stop and the banking (the score class banks in its
// next frame), the continue banks the run first and spends from that.
TEST(ContinueOffer, ACoinContinueBeforeTheBankingBanksFirstAndStoresNoLessThanZero) {
  // The stored 20 alone cannot pay the price of 50. Only with the 40 picked up does the balance
  // reach 60, of which 10 are left.
  RunFlowGame game({.prefs = {kFreeContinueSpent, "MoneySocre1=int:20"}, .cue = {.crashAt = 4.5f, .coins = 40}});
  ASSERT_TRUE(game.PlayUntil(ContinueOffered, 8));
  PlayerPrefs::SetInt("MoneySocre1", 20);  // the 40 coins not banked yet
  // Together with the balance set back to 20, this restores the state between the stop and the
  // banking, so the test does not depend on the exact frame in which PlayUntil returned.
  ScoreManager::inst->forOnce = true;
  game.Play(Press(kPressNow, "ContinueByCoins_Btn"), 2);
  EXPECT_EQ(Loads(), 2);
  EXPECT_EQ(Money(), 10);
}

// Changes the price on the panel and checks that the label and the charge both follow it, so
// neither can rest on a fixed 50.
TEST(ContinueOffer, ThePriceOnTheCoinButtonIsTheOffersPriceAndIsWhatItCosts) {
  RunFlowGame game({.prefs = {kFreeContinueSpent, "MoneySocre1=int:40"}, .cue = {.crashAt = 4.5f}});
  // The panel is inactive until the crash and GameObject::Find would not return it, so it is
  // reached through the transform of the active canvas.
  GameObject& panel = GameObject::Find("GameCanvas")->transform.Find("ContinuePanel")->gameObject();
  // Set before the crash so that the offer opens with this price. The balance of 40 covers 30 but
  // not the usual 50, so a continue at the old price would be refused.
  panel.GetComponent<ContinueGameManager>()->AmountCoins = 30;
  ASSERT_TRUE(game.PlayUntil(ContinueOffered, 8));
  game.Play("[]", 0.1);
  EXPECT_EQ(TextOf("GameCanvas/ContinuePanel/Card/PaidOffer/ContinueByCoins_Btn/Text"), "PAY 30 COINS");
  game.Play(Press(kPressNow, "ContinueByCoins_Btn"), 2);
  EXPECT_EQ(Loads(), 2);
  EXPECT_EQ(Money(), 10);
}

// Checks the edge of what is affordable with both press times, because the outcome must not depend
// on whether the press comes before or after the banking.
TEST(ContinueOffer, ACoinContinueCostsFiftyOfTheBalanceAsBankedAtTheStop) {
  struct Case {
    int money;
    int coinsPickedUp;
    bool continues;
    int moneyAfter;
  };
  // The price is 50: exactly 50 is enough, 45 + 5 just reaches it, and 49 is one short and must
  // leave both the balance and the scene as they were.
  const Case cases[] = {
      {50, 0, true, 0},
      {50, 7, true, 7},  // banked 57, minus 50
      {45, 5, true, 0},  // only the banked coins make it affordable
      {49, 0, false, 49},
  };
  for (const char* when : {kPressNow, kPressLater}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(when) + " money " + std::to_string(c.money) + " coins " +
                   std::to_string(c.coinsPickedUp));
      RunFlowGame game({.prefs = {kFreeContinueSpent, "MoneySocre1=int:" + std::to_string(c.money)},
                        .cue = {.crashAt = 4.5f, .coins = c.coinsPickedUp}});
      ASSERT_TRUE(game.PlayUntil(ContinueOffered, 8));
      game.Play(Press(when, "ContinueByCoins_Btn"), 2);
      EXPECT_EQ(Loads(), c.continues ? 2 : 1);
      EXPECT_EQ(Money(), c.moneyAfter);
      if (c.continues) {
        EXPECT_GT(testmovecar::SavedTimer2, 0);
        EXPECT_EQ(ScoreManager::CoinCollectedCounter, 0);
      } else {
        // A refusal leaves the offer open so that another button can be chosen. Comparing the
        // wallet with c.money alone works because the refused case picks up no coins.
        EXPECT_TRUE(ContinueOffered());
        EXPECT_EQ(TextOf("WalletText"), std::to_string(c.money));
      }
    }
  }
}

// Runs the refusal once for each language index and then times the toast, which has to go by
// itself while the offer stays.
TEST(ContinueOffer, TooFewCoinsShowTheRefusalToastForTwoSecondsInTheCurrentLanguage) {
  const std::string arabic = ShapeArabicLine("ليس لديك عدد كافي من العملات",
                                             {.showVowelMarks = false, .easternArabicDigits = true});
  struct Case {
    const char* languageIndex;
    std::string text;
    const char* font;
  };
  const Case cases[] = {
      {"LanguageIndex=int:0", "YOU DO NOT HAVE ENOUGH COINS", "english"},
      {"LanguageIndex=int:1", arabic, "arabic"},
  };
  // If the shaper returned its input unchanged, the comparison below could not tell a shaped toast
  // from an unshaped one.
  ASSERT_NE(arabic, "ليس لديك عدد كافي من العملات") << "the toast shows the shaped line";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.languageIndex);
    // The empty cue keeps its defaults, a crash at 4.5 seconds and no coins, so the balance stays
    // at 49, one short of the price.
    RunFlowGame game({.prefs = {kFreeContinueSpent, "MoneySocre1=int:49", c.languageIndex}, .cue = {}});
    ASSERT_TRUE(game.PlayUntil(ContinueOffered, 8));
    game.Play(R"([{"click":"ContinueByCoins_Btn"}])", 0.2);
    EXPECT_EQ(Logged("You do not have enough coins"), 1);
    GameObject* label = GameObject::Find("Message/Toast/Frame/Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<Text>()->text, c.text);
    EXPECT_EQ(label->GetComponent<Text>()->font, c.font);
    const RectTransform* toast = GameObject::Find("Message/Toast")->GetComponent<RectTransform>();
    EXPECT_EQ(toast->anchorMin, Vector2(0.5f, 0));
    EXPECT_EQ(toast->anchoredPosition, Vector2(0.5f, 150));
    // With the 0.2 seconds already played this comes to 1.8, just inside the toast's two seconds.
    // The next 0.3 seconds take it to 2.1, when it must be gone.
    game.Play("[]", 1.6);
    EXPECT_TRUE(Active("Message"));
    game.Play("[]", 0.3);
    EXPECT_FALSE(Active("Message"));
    EXPECT_TRUE(ContinueOffered());
  }
}

// Needs the ad controller in the scene, which the setup creates together with its listener for the
// earned reward.
TEST(ContinueOffer, AVideoContinueKeepsTheBalanceAsBankedAtTheStop) {
  RunFlowGame game({.prefs = {kFreeContinueSpent, "MoneySocre1=int:20"},
                    .cue = {.crashAt = 4.5f, .coins = 4},
                    .adController = true});
  ASSERT_TRUE(game.PlayUntil(ContinueOffered, 8));
  game.Play(R"([{"click":"ContinueVideo_Btn"}])", 0.1);
  EXPECT_EQ(PlayerPrefs::GetString("WhoIsEnableInCarShop"), "coin");
  EXPECT_FALSE(GameObject::Find("ContinueVideo_Btn")->GetComponent<Button>()->interactable)
      << "one press asks for one video";
  // The sandbox video runs three seconds, then pays out.
  ASSERT_TRUE(game.PlayUntil([] { return Loads() == 2; }, 5));
  // The stored 20 plus the 4 coins picked up before the crash; a video continue takes nothing from
  // them.
  EXPECT_EQ(Money(), 24);
  EXPECT_GT(testmovecar::SavedTimer2, 0);
}

// Records the leaderboard reports.
class RecordingSocialBackend : public BackendClient {
 public:
  struct Report {
    std::string leaderboard;
    float score;
    std::string customData;
  };
  // Static because the installed backend is handed over as a unique_ptr and the tests keep no
  // pointer to it. The list therefore outlasts each backend and has to be cleared by hand.
  static inline std::vector<Report> reports;
  void ReportLeaderboardScore(const std::string& leaderboard, float score, const std::string& customData) override {
    reports.push_back({leaderboard, score, customData});
  }
};

// Installs the recorder before the test body boots its game and removes it only after the body's
// RunFlowGame has been destroyed, so each report made during a game reaches the list.
class GameOverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RecordingSocialBackend::reports.clear();
    SocialBackend::Install(std::make_unique<RecordingSocialBackend>());
  }
  void TearDown() override { SocialBackend::Install(nullptr); }
};

// Declining must reload at distance 0 and use up the offer, so that the next crash leads to the
// game-over panel without another one.
TEST_F(GameOverTest, ADeclinedOfferStartsAFreshRunWhoseCrashShowsTwiceTheDistanceAndTheBest) {
  // A best of 1 lies below the distance of at least 4 that the run must reach, so the run replaces
  // it. The 100 stands for a best that such a short run leaves in place.
  for (const int storedBest : {1, 100}) {
    SCOPED_TRACE("best " + std::to_string(storedBest));
    // SetUp runs once for both passes of the loop, so the second pass has to drop the first one's
    // report itself.
    RecordingSocialBackend::reports.clear();
    RunFlowGame game({.prefs = {kFreeContinueSpent, "HighScoreValue=int:" + std::to_string(storedBest),
                                "DriverSelectedIS=int:6"},
                      .cue = {.crashAt = 4.5f}});
    ASSERT_TRUE(game.PlayUntil(ContinueOffered, 8));
    // Read before the press, since the reload starts a new count. The declined run also counts
    // towards the best distance expected below.
    const int declinedDistance = ScoreManager::CurrentDistanceTraveled;
    game.Play(R"([{"click":"NoThanks_Btn"}])", 0.5);
    ASSERT_EQ(Loads(), 2);
    EXPECT_FLOAT_EQ(testmovecar::SavedTimer2, 0);
    EXPECT_EQ(Shown("DistanceText"), 0);

    // The fresh run's crash goes straight to game over, a second later.
    ASSERT_TRUE(game.PlayUntil(GameOverShown, 8));
    // Three frames give the panel time to fill in its labels after it has become active.
    game.Play("[]", 0.05);
    EXPECT_FALSE(ContinueOffered());
    EXPECT_EQ(PlayerPrefs::GetString("SwitchToCont"), "Cont");
    const int distance = PlayerPrefs::GetInt("Distancetraveled");
    EXPECT_GE(distance, 4);
    // The score is twice the whole distance, so a run of 4 shows 8, while the best label shows the
    // distance undoubled.
    EXPECT_EQ(Shown("ScoreText"), 2 * distance);
    const int best = std::max({storedBest, declinedDistance, distance});
    EXPECT_EQ(Shown("BestText"), best);
    EXPECT_EQ(PlayerPrefs::GetInt("HighScoreValue"), best);
    // Exactly one report: declining the offer sends nothing, and only the opened panel does.
    ASSERT_EQ(RecordingSocialBackend::reports.size(), 1u);
    EXPECT_EQ(RecordingSocialBackend::reports[0].leaderboard, "Tarmacrush");
    EXPECT_FLOAT_EQ(RecordingSocialBackend::reports[0].score, static_cast<float>(best));
    EXPECT_EQ(RecordingSocialBackend::reports[0].customData, "");
    // The declined offer's reload and the panel each count a chance.
    EXPECT_EQ(ButtonManager::AdsCounter, 2);

    // The selected driver's picture, placed for a standing driver.
    GameObject* picture = GameObject::Find("DriverPicture");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetComponent<Image>()->sprite->path, "sprites/drivers/driver_6.svg");
    const Vector2 size = picture->GetComponent<RectTransform>()->size();
    EXPECT_NEAR(size.x, 299.1f, 1e-3f);
    EXPECT_NEAR(size.y, 598.1f, 1e-3f);
  }
}

// Reaches the panel straight from the offer, without a second crash, then leaves it once by
// restart and once by home.
TEST_F(GameOverTest, ShowingTheScoreFromTheOfferOpensTheGameOverPanelAndRestartAndHomeLeaveIt) {
  RunFlowGame game({.prefs = {kFreeContinueSpent}, .cue = {.crashAt = 4.5f}});
  ASSERT_TRUE(game.PlayUntil(ContinueOffered, 8));
  game.Play(R"([{"click":"ShowGameOver_Btn"}])", 0.2);
  EXPECT_TRUE(GameOverShown());
  EXPECT_FALSE(ContinueOffered());
  EXPECT_EQ(RecordingSocialBackend::reports.size(), 1u);

  game.Play(R"([{"click":"GameOverRestart_Btn"}])", 0.5);
  ASSERT_EQ(Loads(), 2);
  EXPECT_EQ(SceneManager::activeSceneName(), "NewGamePlay");
  EXPECT_FLOAT_EQ(testmovecar::SavedTimer2, 0);
  // These pause flags are static and survive a scene load, so the restart has to clear them or the
  // new run would begin with them still set.
  EXPECT_FALSE(EnimyScript::IsPasueEverything);
  EXPECT_FALSE(OilSpotMovement::IsPasueEverything);
  // The offer was left for the score: this run's crash ends it.
  ASSERT_TRUE(game.PlayUntil(GameOverShown, 8));

  // The second step waits until the menu's play button exists, which is after the menu scene has
  // loaded. A fixed delay would tie the test to the loading time.
  game.Play(R"([{"click":"GameOverHome_Btn"},{"when":"PlayNormal_Btn","click":"PlayNormal_Btn"}])", 1.5);
  EXPECT_EQ(SceneManager::loadedScenes(), (std::vector<std::string>{"NewGamePlay", "NewGamePlay", "MainMenu",
                                                                     "NewGamePlay"}));
  // The time scale is also shared by all scenes, so a value left over from the stopped run would
  // carry into this one.
  EXPECT_EQ(Time::timeScale, 1);
}

}  // namespace
}  // namespace runflow_test

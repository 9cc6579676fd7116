// The parts of the game-over panel and the toast on their own: the driver
// figures, the animation lists, the leaderboard report, the spacing of
// interstitials and the toast's placing and lifetime.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "monetisation/GoogleAdMobController.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/log/Debug.h"
#include "platform/loop/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/social/backend/BackendClient.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SkeletonGraphic.h"
#include "platform/ui/Text.h"
#include "runflow/Adverts.h"
#include "runflow/ButtonManager.h"
#include "runflow/NewSelectGameOverSpineCharachter.h"
#include "runflow/OnGameOverPanelActivated.h"
#include "runflow/SSTools.h"
#include "runflow/SelectCharacterInGameOver.h"
#include "runflow/SpineAnimationSequanceManager.h"
#include "runflow/SpineAnimationSequanceManagerUI.h"

namespace {

using namespace engine;

// The engine, the preferences, the advert counter, the ad controller pointer and the social
// backend are shared by the whole process, so each test starts and ends by putting them back.
// Tests that loop over cases call Reset again for each case, so that nothing carries over from one
// row to the next.
class PartsTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    Engine::Reset();
    PlayerPrefs::Close();
    ButtonManager::AdsCounter = 0;
    GoogleAdMobController::inst = nullptr;
    // A recording backend writes through a pointer to a vector local to its test, so it must not
    // stay installed for the next one.
    SocialBackend::Install(nullptr);
  }
  static void Frames(int n) {
    // A fixed step keeps timings exact: 6 frames are 0.1 s, 60 frames are one second.
    for (int i = 0; i < n; ++i) Engine::Frame(1.0f / 60.0f);
  }
  // Counts lines whose whole message is equal, not lines that contain it. The lines pile up over a
  // test, so a caller interested in one step compares the count before and after it.
  static int Logged(const std::string& message) {
    int n = 0;
    for (const LogLine& line : Debug::Lines()) n += line.message == message;
    return n;
  }
};

// The path is the only thing set on the sprite; tests tell pictures apart by it.
SpritePtr Named(const std::string& path) {
  auto sprite = std::make_shared<Sprite>();
  sprite->path = path;
  return sprite;
}

// The still picture of the stored driver, with the scene's placement.
SelectCharacterInGameOver* DriverPicture(int drivers) {
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<RectTransform>();
  GameObject* go = GameObject::Create("DriverPicture", &canvas->transform);
  auto* rect = go->AddComponent<RectTransform>();
  // No row of the placement table uses these numbers, so finding them after a frame proves that
  // the placement was left alone.
  rect->anchoredPosition = {11, 22};
  rect->sizeDelta = {33, 44};
  auto* select = go->AddComponent<SelectCharacterInGameOver>();
  select->GameOverCharachterSprite = go->AddComponent<Image>();
  // `drivers` is a count: 8 gives pictures 0 to 7 and leaves driver 8 without one.
  for (int i = 0; i < drivers; ++i) select->DriverGameOver.push_back(Named("driver_" + std::to_string(i)));
  return select;
}

TEST_F(PartsTest, TheDriverPictureIsPlacedForTheShapeOfEachDriver) {
  struct Case {
    int driver;
    Vector2 position, size;
  };
  const Case cases[] = {
      {0, {-5, 323}, {323, 646}},         {1, {-5, 323}, {323, 646}},
      {2, {7.6f, 309.35f}, {618.6f, 618.7f}}, {5, {7.6f, 309.35f}, {618.6f, 618.7f}},
      {6, {-0.6f, 299}, {299.1f, 598.1f}},   {7, {-0.6f, 299}, {299.1f, 598.1f}},
      {8, {11, 22}, {33, 44}},  // beyond the table: the scene's placement stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.driver);
    Reset();
    // Stored before the component exists, so the choice is there whenever the component first
    // reads it.
    PlayerPrefs::SetInt("DriverSelectedIS", c.driver);
    // Nine pictures reach index 8, so the last case has a picture but no placement of its own: the
    // sprite must change while position and size stay.
    SelectCharacterInGameOver* select = DriverPicture(9);
    Frames(1);
    EXPECT_EQ(SelectCharacterInGameOver::PlayerSelectedDriver, c.driver);
    const RectTransform& rect = *select->rt;
    EXPECT_NEAR(rect.anchoredPosition.x, c.position.x, 1e-4f);
    EXPECT_NEAR(rect.anchoredPosition.y, c.position.y, 1e-4f);
    // Sizes get a wider tolerance than positions because neighbouring floats near 618 are already
    // about 0.00006 apart.
    EXPECT_NEAR(rect.size().x, c.size.x, 1e-3f);
    EXPECT_NEAR(rect.size().y, c.size.y, 1e-3f);
    EXPECT_EQ(select->GameOverCharachterSprite->sprite->path, "driver_" + std::to_string(c.driver));
  }
}

TEST_F(PartsTest, ADriverWithoutAPictureKeepsTheSceneOneAndSaysSo) {
  PlayerPrefs::SetInt("DriverSelectedIS", 8);
  // Index 8 is one past the end of eight pictures, the nearest miss a bounds check has to catch.
  SelectCharacterInGameOver* select = DriverPicture(8);
  select->GameOverCharachterSprite->sprite = Named("scene picture");
  Frames(1);
  EXPECT_EQ(select->GameOverCharachterSprite->sprite->path, "scene picture");
  EXPECT_EQ(Logged("SelectCharacterInGameOver: no picture for driver 8"), 1);
}

TEST_F(PartsTest, TheAnimatedFigureOfTheStoredDriverIsShownAndTheOthersAreLeftAlone) {
  PlayerPrefs::SetInt("DriverSelectedIS", 2);
  auto* select = GameObject::Create("Figures")->AddComponent<NewSelectGameOverSpineCharachter>();
  for (int i = 0; i < 4; ++i) {
    GameObject* figure = GameObject::Create("Figure" + std::to_string(i));
    // Figure 3 starts shown although driver 2 is the stored one, so the test can tell switching
    // one figure on from switching the others off.
    figure->SetActive(i == 3);  // as the scene left it
    select->DriverGameOver.push_back(figure);
  }
  Frames(1);
  EXPECT_EQ(NewSelectGameOverSpineCharachter::PlayerSelectedDriver, 2);
  // Figure 2 is switched on by the component, 3 stays on, and 0 and 1 stay off.
  const std::vector<bool> shown{false, false, true, true};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(select->DriverGameOver[i]->activeSelf(), shown[i]) << i;
}

// At 4 frames a second, wave lasts 0.5 s, idle 1 s and blink 0.25 s. The time steps in the
// sequence tests are built on these lengths.
std::vector<FrameAnimation> Animations() {
  return {{"wave", {"w0", "w1"}, 4}, {"idle", {"i0", "i1", "i2", "i3"}, 4}, {"blink", {"b0"}, 4}};
}

TEST_F(PartsTest, TheWorldFigureQueuesItsListBehindWhatPlays) {
  SkeletonAnimation* skeleton;
  SpineAnimationSequanceManager* sequence;
  {
    // The inner block ends the build scope, and only then do the components wake; the pointers are
    // declared outside it so that the checks can still use them.
    World::BuildScope build;  // fields set before Awake, as in a scene
    GameObject* go = GameObject::Create("Figure");
    skeleton = go->AddComponent<SkeletonAnimation>();
    skeleton->state.animations = Animations();
    skeleton->startingAnimation = "blink";
    skeleton->startingLoop = false;
    sequence = go->AddComponent<SpineAnimationSequanceManager>();
    // Each entry is an animation, its track and whether it loops. Two entries share track 0 with
    // the starting blink; the third has track 1 to itself.
    sequence->spineTrack = {{"wave", 0, false}, {"idle", 0, true}, {"wave", 1, true}};
  }
  Frames(1);
  EXPECT_EQ(sequence->skeleton, skeleton);
  EXPECT_EQ(skeleton->state.CurrentAnimation(0), "blink") << "the list waits for what plays";
  // Nothing was playing on track 1, so its entry has nothing to wait for.
  EXPECT_EQ(skeleton->state.CurrentAnimation(1), "wave");
  // Long enough to finish the single frame of blink, which lets the first queued entry in.
  skeleton->state.Update(0.25f);
  EXPECT_EQ(skeleton->state.CurrentAnimation(0), "wave");
  // Two frames of wave take this half second, after which idle takes over and loops.
  skeleton->state.Update(0.5f);
  EXPECT_EQ(skeleton->state.CurrentAnimation(0), "idle");
  EXPECT_TRUE(skeleton->state.Current(0)->loop);
}

TEST_F(PartsTest, TheInterfaceFigurePlaysItsFirstEntryAtOnceAndQueuesTheRest) {
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<RectTransform>();
  SkeletonGraphic* skeleton;
  SpineAnimationSequanceManagerUI* sequence;
  {
    World::BuildScope build;
    GameObject* go = GameObject::Create("Figure", &canvas->transform);
    go->AddComponent<RectTransform>();
    skeleton = go->AddComponent<SkeletonGraphic>();
    skeleton->state.animations = Animations();
    // Unlike the world figure, this one must not wait for its starting animation: the first entry
    // replaces blink, so wave is already playing after one frame.
    skeleton->startingAnimation = "blink";
    sequence = go->AddComponent<SpineAnimationSequanceManagerUI>();
    sequence->spineTrack = {{"wave", 0, false}, {"idle", 0, true}};
  }
  Frames(1);
  EXPECT_EQ(sequence->skeleton, skeleton);
  EXPECT_EQ(skeleton->state.CurrentAnimation(0), "wave");
  skeleton->state.Update(0.5f);
  EXPECT_EQ(skeleton->state.CurrentAnimation(0), "idle");
}

class RecordingSocialBackend : public BackendClient {
 public:
  struct Report {
    std::string leaderboard;
    float score;
    std::string customData;
  };
  // Not owned. The backend itself is handed over to SocialBackend, so the test keeps the vector
  // and reads the reports from there.
  std::vector<Report>* reports;
  explicit RecordingSocialBackend(std::vector<Report>* out) : reports(out) {}
  void ReportLeaderboardScore(const std::string& leaderboard, float score, const std::string& customData) override {
    reports->push_back({leaderboard, score, customData});
  }
};

TEST_F(PartsTest, TheGameOverPanelReportsTheBestOfTheBestAndTheLastRunEveryTime) {
  struct Case {
    int best, last, reported;
  };
  // The last run beats the best, then the best beats the last run, then both are zero, which must
  // still be reported.
  for (const Case c : {Case{10, 37, 37}, Case{50, 37, 50}, Case{0, 0, 0}}) {
    SCOPED_TRACE(std::to_string(c.best) + " " + std::to_string(c.last));
    Reset();
    std::vector<RecordingSocialBackend::Report> reports;
    SocialBackend::Install(std::make_unique<RecordingSocialBackend>(&reports));
    PlayerPrefs::SetInt("HighScoreValue", c.best);
    PlayerPrefs::SetInt("Distancetraveled", c.last);
    GameObject* panel = GameObject::Create("GameOverPanel");
    // Switched off before the component is added, so that adding it does not count as an opening.
    // The panel is then opened, closed and opened again, which makes two openings.
    panel->SetActive(false);
    panel->AddComponent<OnGameOverPanelActivated>();
    panel->SetActive(true);
    panel->SetActive(false);
    panel->SetActive(true);
    // The higher value is also stored as the new best: with 10 and 37 the preference becomes 37,
    // so the second opening reports 37 again.
    EXPECT_EQ(PlayerPrefs::GetInt("HighScoreValue"), c.reported);
    ASSERT_EQ(reports.size(), 2u) << "once per opening";
    for (const auto& r : reports) {
      EXPECT_EQ(r.leaderboard, "Tarmacrush");
      EXPECT_FLOAT_EQ(r.score, static_cast<float>(c.reported));
      EXPECT_EQ(r.customData, "");
    }
  }
}

// Throws from the backend, as a failing client kit would.
class FailingSocialBackend : public BackendClient {
 public:
  void ReportLeaderboardScore(const std::string&, float, const std::string&) override {
    throw std::runtime_error("backend down");
  }
};

TEST_F(PartsTest, AFailingReportLeavesThePanelToCountItsInterstitialChance) {
  SocialBackend::Install(std::make_unique<FailingSocialBackend>());
  // The panel is created active, so adding the component opens it at once and no frame is needed.
  // The backend throws during that opening.
  GameObject::Create("GameOverPanel")->AddComponent<OnGameOverPanelActivated>();
  // The counter only reaches 1 if the exception is caught inside the panel and the counting still
  // takes place.
  EXPECT_EQ(ButtonManager::AdsCounter, 1);
  for (const LogLine& line : Debug::Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.message;
}

TEST_F(PartsTest, TheFourthSeventhAndTenthChancesAskForAnInterstitial) {
  GameObject* ads = GameObject::Create("AdController");
  ads->SetTag("AdController");
  // No frame runs after this, so no interstitial has loaded and each request shows up as a "not
  // ready yet" line, which the loop uses as its signal.
  ads->AddComponent<GoogleAdMobController>();
  std::vector<int> asked;
  for (int chance = 1; chance <= 10; ++chance) {
    const int before = Logged("Interstitial ad is not ready yet");
    runflow::CountInterstitialChance();
    if (Logged("Interstitial ad is not ready yet") > before) asked.push_back(chance);
  }
  // The first three chances pass quietly, the fourth asks, and from then on every third one does.
  EXPECT_EQ(asked, (std::vector<int>{4, 7, 10}));
  EXPECT_EQ(ButtonManager::AdsCounter, 10);
}

TEST_F(PartsTest, WithoutAnAdControllerTheChancesAreStillCounted) {
  // Four chances are needed to reach the first one that would ask for an advert, the point where a
  // missing controller matters.
  for (int chance = 1; chance <= 4; ++chance) runflow::CountInterstitialChance();
  EXPECT_EQ(ButtonManager::AdsCounter, 4);
}

// The "Message" template as a scene provides it.
void MessageTemplate() {
  // The nesting gives the path Message/Toast/Frame/Label by which the test finds the copy. Toast
  // is the part that gets placed and Label the one that carries the text.
  GameObject* message = GameObject::CreateTemplate("Message");
  message->AddComponent<Canvas>();
  message->AddComponent<RectTransform>();
  GameObject* toast = GameObject::Create("Toast", &message->transform);
  toast->AddComponent<RectTransform>();
  GameObject* frame = GameObject::Create("Frame", &toast->transform);
  frame->AddComponent<RectTransform>();
  GameObject* label = GameObject::Create("Label", &frame->transform);
  label->AddComponent<RectTransform>();
  label->AddComponent<Text>();
}

TEST_F(PartsTest, AToastSitsAtTheTopOrBottomAndGoesAfterItsTime) {
  struct Case {
    SSTools::Position position;
    SSTools::Duration duration;
    Vector2 anchor, anchoredPosition;
    double seconds;
  };
  const Case cases[] = {
      {SSTools::Position::Top, SSTools::Duration::OneSecond, {0.5f, 1}, {0.5f, -100}, 1},
      {SSTools::Position::Bottom, SSTools::Duration::TwoSeconds, {0.5f, 0}, {0.5f, 150}, 2},
      {SSTools::Position::Top, SSTools::Duration::ThreeSeconds, {0.5f, 1}, {0.5f, -100}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    // Also sets the clock back, so that Time::time() can be compared directly with the lifetime of
    // the toast.
    Reset();
    MessageTemplate();
    SSTools::ShowMessage("HELLO", c.position, c.duration);
    GameObject* shown = GameObject::Find("Message/Toast/Frame/Label");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetComponent<Text>()->text, "HELLO");
    EXPECT_EQ(shown->GetComponent<Text>()->font, "english");
    const RectTransform& rect = *GameObject::Find("Message/Toast")->GetComponent<RectTransform>();
    // Equal minimum and maximum anchors pin the toast to one point, the middle of the top or
    // bottom edge. The offset then moves it inwards: 100 down from the top or 150 up from the
    // bottom.
    EXPECT_EQ(rect.anchorMin, c.anchor);
    EXPECT_EQ(rect.anchorMax, c.anchor);
    EXPECT_EQ(rect.anchoredPosition, c.anchoredPosition);
    while (Time::time() < c.seconds - 0.05) Frames(1);
    // The loop stops within 0.05 s of the end, so the toast must still be there. The six frames
    // that follow add 0.1 s and carry the clock past it: for one second, from about 0.95 to 1.05.
    EXPECT_NE(GameObject::Find("Message"), nullptr);
    Frames(6);
    EXPECT_EQ(GameObject::Find("Message"), nullptr);
  }
}

TEST_F(PartsTest, WithoutAMessageTemplateTheToastIsLeftOutWithAnError) {
  SSTools::ShowMessage("HELLO", SSTools::Position::Bottom, SSTools::Duration::TwoSeconds);
  EXPECT_EQ(GameObject::Find("Message"), nullptr);
  // Stops the test here when nothing was logged, since back() on an empty list is undefined.
  ASSERT_FALSE(Debug::Lines().empty());
  EXPECT_EQ(Debug::Lines().back().level, LogLevel::Error);
  // The error has to quote the text of the toast, so that the log shows which message was lost.
  EXPECT_NE(Debug::Lines().back().message.find("HELLO"), std::string::npos);
}

}  // namespace

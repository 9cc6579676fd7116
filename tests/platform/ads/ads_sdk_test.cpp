// The ads SDK as this build serves it: start-up handed over from a worker
// thread, loads answered by the settings, test ads on the screen.
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/EngineFixture.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/RewardedAd.h"
#include "platform/app/Application.h"
#include "platform/app/Settings.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/log/Debug.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace engine;

namespace {

// A well-formed unit id, so a load that uses it succeeds or fails by the fill settings alone.
const std::string kUnit = "ca-app-pub-1234567890123456/1234567890";

class AdsSdkTest : public EngineTest {
 protected:
  // The base class resets the engine first, then each test gets the same screen and timings. At 60
  // frames a second, start-up takes 30 frames (500 ms), a load 60 (1000 ms) and a video 180 (3000
  // ms); the frame counts in the tests below are worked out from these numbers.
  void SetUp() override {
    EngineTest::SetUp();
    Screen::SetSize(1080, 1920);
    Settings::Clear();
    Settings::Set("ads.initMs", "500");
    Settings::Set("ads.loadMs", "1000");
    Settings::Set("ads.videoMs", "3000");
    Settings::Set("ads.fill", "always");
  }
  // Settings are shared by the whole process, so a fill or delay set by one test must not be left
  // for the next.
  void TearDown() override {
    Settings::Clear();
    EngineTest::TearDown();
  }

  // Press and release fall in separate frames, so the input code sees both states. A tap therefore
  // moves the clock on by two frames.
  static void Tap(Vector2 at) {
    InputFeed::TouchDown(0, at);
    Frames(1);
    InputFeed::TouchUp(0, at);
    Frames(1);
  }
  // The object must exist and carry a Graphic, as neither lookup is checked here.
  static Vector2 CentreOf(const std::string& name) {
    return GameObject::Find(name)->GetComponent<Graphic>()->ScreenRect().center();
  }
  // A game button that covers the whole screen.
  static Button* GameButton(int& clicks) {
    GameObject* canvas = GameObject::Create("GameCanvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>();
    GameObject* go = GameObject::Create("Play", &canvas->transform);
    // The same size as the screen from SetUp, so a tap anywhere lands on the button unless
    // something lies over it.
    go->AddComponent<RectTransform>()->sizeDelta = {1080, 1920};
    go->AddComponent<Image>();
    auto* button = go->AddComponent<Button>();
    // Counts into the caller's variable by reference, so that variable must outlive the button.
    button->onClick.AddListener([&clicks] { ++clicks; });
    return button;
  }
  // Writes each notice as a plain string, so a test can compare the whole sequence, order and
  // repeats included. The handlers keep a reference to the list, which must outlive any notice the
  // ad may still send. Handlers for showing failures, rewards and leaving the application are set
  // by the tests that need them.
  template <class AdType>
  static void Record(AdType& ad, std::vector<std::string>& events) {
    ad.OnAdLoaded = [&events] { events.push_back("loaded"); };
    ad.OnAdFailedToLoad = [&events](const AdError& e) { events.push_back("failed to load: " + e.message); };
    ad.OnAdOpening = [&events] { events.push_back("opening"); };
    ad.OnAdClosed = [&events] { events.push_back("closed"); };
  }
  // Searches every line logged so far for an error containing the text, so a false answer means
  // that no earlier step of the test logged it either.
  static bool LoggedError(const std::string& part) {
    for (const LogLine& line : Debug::Lines()) {
      if (line.level == LogLevel::Error && line.message.find(part) != std::string::npos) return true;
    }
    return false;
  }
};

TEST_F(AdsSdkTest, StartUpRunsOnAWorkerAndCompletesOnTheMainThreadInTheFrameItIsDue) {
  const std::thread::id mainThread = std::this_thread::get_id();
  // Starting at frame 3 rather than 0 shows that the delay is counted from the Initialize call.
  Frames(3);
  std::vector<std::thread::id> calledOn;
  std::vector<long> calledInFrame;
  InitializationStatus status;
  MobileAds::Initialize([&](const InitializationStatus& s) {
    calledOn.push_back(std::this_thread::get_id());
    calledInFrame.push_back(Time::frameCount());
    status = s;
  });

  // Frame 32 is the last one before start-up is due: 3 + 29 = 32, against 3 + 30 = 33.
  Frames(29);  // 0.5 s after frame 3 is frame 33
  EXPECT_TRUE(calledOn.empty());
  // Runs well past the due frame, so a second call of the callback would show in the size check
  // below.
  Frames(40);

  ASSERT_EQ(calledOn.size(), 1u);
  EXPECT_EQ(calledOn[0], mainThread);
  EXPECT_EQ(calledInFrame[0], 33);
  EXPECT_NE(status.startedOn, mainThread);
  // A default id belongs to no thread, so this check catches a status that was never filled in,
  // which the comparison with the main thread would let through.
  EXPECT_NE(status.startedOn, std::thread::id());
}

// The reset comes before the first frame, and the 60 frames after it last twice the start-up time.
// A completion that survived the reset would have arrived by then.
TEST_F(AdsSdkTest, EngineResetDropsAStartUpUnderWay) {
  int completions = 0;
  MobileAds::Initialize([&](const InitializationStatus&) { ++completions; });
  Engine::Reset();
  Frames(60);
  EXPECT_EQ(completions, 0);
}

TEST_F(AdsSdkTest, MalformedAppIdIsLoggedAsAnError) {
  MobileAds::Initialize(std::string("ca-app-pub-12~34"));
  EXPECT_TRUE(LoggedError("'ca-app-pub-12~34' is not an app id"));
  MobileAds::Initialize(std::string("ca-app-pub-1234567890123456~1234567890"));
  // The log still holds the error for the first id, but that line does not contain this longer id,
  // so only a complaint about the second call could match.
  EXPECT_FALSE(LoggedError("ca-app-pub-1234567890123456~1234567890"));
}

// One load and the answer it must get. The settings are applied on top of those from SetUp, so an
// empty list keeps the fill at "always". The answer must match the string written by Record
// exactly.
struct LoadCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> settings;
  AdFormat format;
  std::string unit;
  std::string answer;
  const char* loggedError;  // part of an error line, or null
};
// GoogleTest finds this by argument-dependent lookup and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class LoadAnswerTest : public AdsSdkTest, public ::testing::WithParamInterface<LoadCase> {};

// Returns the base type so that one test body can drive all three formats. The null at the end is
// reached only by a value outside the three cases, and the caller dereferences the result
// unchecked.
std::shared_ptr<Ad> MakeAd(AdFormat format, const std::string& unit) {
  switch (format) {
    case AdFormat::Banner: return BannerView::Create(unit, AdSize::SmartBanner(), AdPosition::Top);
    case AdFormat::Interstitial: return InterstitialAd::Create(unit);
    case AdFormat::Rewarded: return RewardedAd::Create(unit);
  }
  return nullptr;
}

TEST_P(LoadAnswerTest, AnswersAfterTheLoadTimeAsTheSettingsSay) {
  // Applied before the ad is created and loaded, so the case's settings are in force for the whole
  // request.
  for (const auto& [key, value] : GetParam().settings) Settings::Set(key, value);
  std::shared_ptr<Ad> ad = MakeAd(GetParam().format, GetParam().unit);
  std::vector<std::string> events;
  Record(*ad, events);

  ad->LoadAd(AdRequest{});
  // The answer is due after 1000 ms, which is frame 60. Nothing may arrive by frame 59, and that
  // goes for refusals and malformed unit ids too.
  Frames(59);
  EXPECT_TRUE(events.empty());
  Frames(1);

  // Compares the whole list, so a second answer fails the test as well as a wrong one.
  EXPECT_EQ(events, std::vector<std::string>{GetParam().answer});
  EXPECT_EQ(ad->IsLoaded(), GetParam().answer == "loaded");
  if (GetParam().loggedError) {
    EXPECT_TRUE(LoggedError(GetParam().loggedError));
  }
}

// The cases cover the general fill setting, the one for a single format that overrides it, an
// unknown value that logs an error yet still fills, and bad unit ids. The last argument turns each
// case name into the test's suffix, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Fills, LoadAnswerTest,
    ::testing::Values(
        LoadCase{"AlwaysFills", {{"ads.fill", "always"}}, AdFormat::Interstitial, kUnit, "loaded", nullptr},
        LoadCase{"NeverFills", {{"ads.fill", "never"}}, AdFormat::Rewarded, kUnit, "failed to load: No fill", nullptr},
        LoadCase{"FormatSettingWinsOverTheGeneralOne",
                 {{"ads.fill", "always"}, {"ads.fill.rewarded", "never"}},
                 AdFormat::Rewarded, kUnit, "failed to load: No fill", nullptr},
        LoadCase{"OtherFormatsKeepTheGeneralSetting",
                 {{"ads.fill", "never"}, {"ads.fill.rewarded", "always"}},
                 AdFormat::Banner, kUnit, "failed to load: No fill", nullptr},
        LoadCase{"UnknownFillIsAnErrorAndFills", {{"ads.fill", "sometimes"}}, AdFormat::Interstitial, kUnit, "loaded",
                 "ads.fill is 'sometimes'"},
        LoadCase{"MalformedUnitFailsWithAClearError", {}, AdFormat::Interstitial, "ca-app-pub-12/34",
                 "failed to load: Invalid ad unit id 'ca-app-pub-12/34'", "'ca-app-pub-12/34' is not an ad unit id"},
        LoadCase{"MissingUnitFails", {}, AdFormat::Banner, "", "failed to load: Invalid ad unit id ''", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsSdkTest, ShownInterstitialCoversTheGameAcrossSceneLoadsUntilClosed) {
  SceneManager::Register("Next", [] {});
  int gameClicks = 0;
  GameButton(gameClicks);
  auto ad = InterstitialAd::Create(kUnit);
  std::vector<std::string> events;
  Record(*ad, events);
  ad->OnAdFailedToShow = [&events](const AdError& e) { events.push_back("failed to show: " + e.message); };
  ad->LoadAd(AdRequest{});
  Frames(60);

  ad->Show();
  // Showing uses up the loaded ad, so another Show needs another load.
  EXPECT_FALSE(ad->IsLoaded());
  // Hits the middle of the full-screen game button, which would count a click if the ad let the
  // touch through.
  Tap({540, 960});
  SceneManager::LoadScene("Next");
  Frames(120);
  EXPECT_EQ(gameClicks, 0);
  // The path asks for the close button under TestAd, so it also proves that the ad's objects
  // outlived the scene load.
  ASSERT_NE(GameObject::Find("TestAd/AdCloseButton"), nullptr);

  Tap(CentreOf("AdCloseButton"));
  EXPECT_EQ(GameObject::Find("TestAd"), nullptr);
  GameButton(gameClicks);  // the scene load took the first one
  Frames(1);
  // The same tap as before now reaches the game, which shows that closing the ad gives input back.
  Tap({540, 960});
  EXPECT_EQ(gameClicks, 1);

  ad->Show();
  EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening", "closed", "failed to show: The ad is not loaded"}));
}

TEST_F(AdsSdkTest, RewardedVideoPaysAtItsEndBeforeTheCloseButtonAppears) {
  auto video = RewardedAd::Create(kUnit);
  auto other = InterstitialAd::Create(kUnit);
  std::vector<std::string> events;
  Record(*video, events);
  video->OnUserEarnedReward = [&events](const Reward&) { events.push_back("reward"); };
  other->OnAdFailedToShow = [&events](const AdError& e) { events.push_back("other: " + e.message); };
  video->LoadAd(AdRequest{});
  other->LoadAd(AdRequest{});
  Frames(60);

  video->Show();
  // Only one full-screen ad may be up at a time, so this call is refused at once while the video
  // plays on.
  other->Show();
  const double shownAt = Time::unscaledTime();
  // Stops about two frames before the 3 s video ends. The refusal is still the last event, so no
  // reward has been paid yet.
  RunUntil(shownAt + 3 - 2 * kFrame);
  EXPECT_EQ(GameObject::Find("AdCloseButton"), nullptr);
  EXPECT_EQ(events.back(), "other: Another full-screen ad is on the screen");
  // About one frame past the end, which leaves room for rounding in the summed frame times.
  RunUntil(shownAt + 3 + kFrame);
  ASSERT_NE(GameObject::Find("AdCloseButton"), nullptr);
  EXPECT_TRUE(GameObject::Find("AdCloseButton")->GetComponent<Button>()->Press());

  EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening", "other: Another full-screen ad is on the screen",
                                              "reward", "closed"}));
  // A refused Show does not use up the ad, so it can be shown later without a new load.
  EXPECT_TRUE(other->IsLoaded());
}

TEST_F(AdsSdkTest, AnAdNobodyHoldsSendsNothingUnlessItIsOnTheScreen) {
  std::vector<std::string> events;
  auto loading = InterstitialAd::Create(kUnit);
  Record(*loading, events);
  loading->LoadAd(AdRequest{});
  // Drops the last reference held here while the load is under way. The 90 frames that follow go
  // past the 60 the load needs, so a late answer would be recorded.
  loading.reset();
  Frames(90);
  EXPECT_TRUE(events.empty());

  auto shown = InterstitialAd::Create(kUnit);
  Record(*shown, events);
  shown->LoadAd(AdRequest{});
  Frames(60);
  shown->Show();
  // Once on the screen the ad no longer depends on its holder: it stays up and still reports its
  // closing.
  shown.reset();
  Frames(1);
  GameObject::Find("AdCloseButton")->GetComponent<Button>()->Press();
  EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening", "closed"}));
}

TEST_F(AdsSdkTest, DestroyTakesAShownAdDownWithoutNotice) {
  auto ad = InterstitialAd::Create(kUnit);
  std::vector<std::string> events;
  Record(*ad, events);
  ad->LoadAd(AdRequest{});
  Frames(60);
  ad->Show();
  ad->Destroy();
  Frames(1);
  EXPECT_EQ(GameObject::Find("TestAd"), nullptr);
  // Loading after Destroy gives no answer, so the list below holds a single "loaded" although 90
  // frames have passed.
  ad->LoadAd(AdRequest{});
  Frames(90);
  EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening"}));
}

TEST_F(AdsSdkTest, BannerStaysAtItsEdgeAndOpensItsPageWhenTapped) {
  auto banner = BannerView::Create(kUnit, AdSize::SmartBanner(), AdPosition::Top);
  std::vector<std::string> events;
  Record(*banner, events);
  banner->OnAdLeavingApplication = [&events] { events.push_back("leaving"); };
  // A banner needs no Show call; it is on the screen once its load is answered.
  banner->LoadAd(AdRequest{});
  Frames(60);

  GameObject* strip = GameObject::Find("TestBanner/AdBanner");
  ASSERT_NE(strip, nullptr);
  const Rect rect = strip->GetComponent<Graphic>()->ScreenRect();
  EXPECT_FLOAT_EQ(rect.width, 1080);
  // Screen y grows upwards, so a strip whose yMax equals the screen height of 1920 touches the top
  // edge.
  EXPECT_FLOAT_EQ(rect.yMax(), 1920);
  Tap(rect.center());
  banner->Destroy();
  Frames(1);

  EXPECT_EQ(GameObject::Find("TestBanner"), nullptr);
  EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening", "leaving", "closed"}));
}

}  // namespace

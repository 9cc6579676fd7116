// The three older ad controllers that scenes may hold.
#include <string>

#include "AdsFixture.h"
#include "prefs/Keys.h"

namespace ads_test {
namespace {

using prefs::Consts;
using OlderAdControllersTest = AdsTest;

// Gives each test a fresh object holding just the controller it is about; the scene builders below
// call it, so a new one is made at every load of such a scene.
template <class Controller>
Controller* AddController(const std::string& name) {
  return GameObject::Create(name)->AddComponent<Controller>();
}

TEST_F(OlderAdControllersTest, NewAdsControllerStartsOnceAndLeavesForAdFreePlayers) {
  Ref<New_AdsController> latest;
  const auto build = [&latest] { latest = AddController<New_AdsController>("Ads"); };
  SceneManager::Register("MainMenu", build);
  SceneManager::Register("NewGamePlay", build);
  Load("MainMenu");
  // Copies the reference before the next load, as the builder overwrites latest each time.
  const Ref<New_AdsController> first = latest;
  Seconds(1 + kFrame);
  EXPECT_TRUE(first->interstitial->IsLoaded());
  EXPECT_TRUE(first->rewardedAd->IsLoaded());

  Load("NewGamePlay");
  ASSERT_TRUE(latest);
  EXPECT_FALSE(latest == first);
  EXPECT_FALSE(latest->interstitial);
  EXPECT_FALSE(latest->rewardedAd);
  EXPECT_FALSE(latest->gameObject().livesAcrossLoads());

  // Set only once the first controller has started, so one load shows both outcomes: the newcomer
  // goes and the earlier one stays.
  PlayerPrefs::SetString(prefs::keys::Promocode_AdsOff, prefs::kTrue);
  Load("MainMenu");
  Frames(1);
  EXPECT_FALSE(latest);  // removed itself before its first frame
  EXPECT_TRUE(first);    // had started before the flag was set
}

TEST_F(OlderAdControllersTest, NewAdsControllerRewardFlagHoldsFromTheRewardUntilTheClose) {
  PlayerPrefs::SetInt(Consts::Money, 0);
  AdRewardTargets::UpdateScoreText = [] {};
  New_AdsController* ads = nullptr;
  SceneManager::Register("MainMenu", [&ads] { ads = AddController<New_AdsController>("Ads"); });
  Load("MainMenu");
  Seconds(1 + kFrame);

  ads->ShowRewardedAd();
  Seconds(3 + kFrame);
  // Must be read before CloseAd, which clears the flag; the eight coins are already paid while the
  // ad is still open.
  EXPECT_TRUE(New_AdsController::isVideoRewordingIsDone);
  EXPECT_EQ(PlayerPrefs::GetInt(Consts::Money, 0), 8);
  CloseAd();
  EXPECT_FALSE(New_AdsController::isVideoRewordingIsDone);
  Seconds(1 + kFrame);
  EXPECT_TRUE(ads->rewardedAd->IsLoaded());  // asked for again on close
}

TEST_F(OlderAdControllersTest, AdsControl2PaysForEitherClosedAdAndPrefersTheVideo) {
  PlayerPrefs::SetInt(Consts::Money, 0);
  SceneManager::Register("MainMenu", [] { AddController<AdsControl2>("Ads"); });
  Load("MainMenu");
  Load("MainMenu");  // the copy of the reloaded menu gives way to the first one
  // Taken after the second load, so it refers to whichever controller kept the Instance.
  AdsControl2& ads = *AdsControl2::Instance;
  Seconds(1 + kFrame);
  EXPECT_EQ(ads.bannerView->adUnitId(), MobileAds::SampleAdUnitId(AdFormat::Banner));
  ASSERT_NE(GameObject::Find("TestBanner/AdBanner"), nullptr);

  ads.showAds_RewardAds();  // the video, as one is loaded
  Seconds(3 + kFrame);
  CloseAd();
  EXPECT_EQ(PlayerPrefs::GetInt(Consts::Money, 0), 8);

  // No time passes between the close above and this call, so the next video cannot have loaded
  // yet. The interstitial pays the same eight coins once closed, without the three second wait: 8
  // + 8 = 16.
  ads.showAds_RewardAds();  // the next video is still loading: the interstitial
  CloseAd();
  EXPECT_EQ(PlayerPrefs::GetInt(Consts::Money, 0), 16);
}

TEST_F(OlderAdControllersTest, ADSManagerAsksAgainForEveryFailedLoad) {
  // Set before the scene loads so that the very first requests fail too.
  Settings::Set("ads.fill", "never");
  SceneManager::Register("MainMenu", [] { AddController<ADSManager>("Ads"); });
  Load("MainMenu");
  // Room for two rounds of one second each; a count of 2 per format shows that the first failure
  // led to a new request.
  Seconds(2 + kFrame);
  EXPECT_EQ(Logged("ADSManager: interstitial failed to load: No fill"), 2);
  EXPECT_EQ(Logged("ADSManager: rewarded video failed to load: No fill"), 2);
  EXPECT_EQ(Logged("ADSManager: banner failed to load: No fill"), 2);

  // The test asks for nothing itself here: the controller's own repeated requests must pick up the
  // change.
  Settings::Set("ads.fill", "always");
  Seconds(1 + kFrame);
  EXPECT_EQ(Logged("ADSManager: interstitial loaded"), 1);
  EXPECT_EQ(Logged("ADSManager: rewarded video loaded"), 1);
  EXPECT_EQ(Logged("ADSManager: banner loaded"), 1);
}

}  // namespace
}  // namespace ads_test

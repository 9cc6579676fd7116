// The ad controller the game calls: start-up, the interstitial and its
// ad-free flags, the rewarded video, and its life across scene loads.
#include <ostream>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "platform/ads/MobileAds.h"
#include "prefs/Keys.h"

namespace ads_test {
namespace {

using GoogleAdMobControllerTest = AdsTest;

// The game's own ids are placeholders under a publisher number nobody has
// (the sandbox needs no account); a release build's settings give the real ones.
TEST_F(GoogleAdMobControllerTest, ShippedIdsHaveTheSdkFormAndOurOwnAreObviousPlaceholders) {
  for (const char* key : {ad_settings::AndroidAppId, ad_settings::IosAppId, "ads.sampleAppId"}) {
    EXPECT_TRUE(MobileAds::IsAppId(Settings::GetString(key, ""))) << key;
  }
  // rfind with position 0 can match only at the very start, so a result of 0 means the id begins
  // with this prefix. The sample ids are left out, since they belong to the SDK and not to the
  // game.
  for (const char* key : {ad_settings::AndroidAppId, ad_settings::IosAppId, ad_settings::AndroidBanner,
                          ad_settings::AndroidInterstitial, ad_settings::AndroidRewarded, ad_settings::IosBanner,
                          ad_settings::IosInterstitial, ad_settings::IosRewarded}) {
    EXPECT_EQ(Settings::GetString(key, "").rfind("ca-app-pub-9999999999999999", 0), 0u) << key;
  }
  for (const char* key : {ad_settings::AndroidBanner, ad_settings::AndroidInterstitial, ad_settings::AndroidRewarded,
                          ad_settings::IosBanner, ad_settings::IosInterstitial, ad_settings::IosRewarded,
                          "ads.sampleUnit.banner", "ads.sampleUnit.interstitial", "ads.sampleUnit.rewarded"}) {
    EXPECT_TRUE(MobileAds::IsAdUnitId(Settings::GetString(key, ""))) << key;
  }
  const std::string device = Settings::GetString(ad_settings::TestDeviceId, "");
  // The length check also catches a missing setting, which would pass the digit check below
  // because an empty text holds no wrong character.
  EXPECT_EQ(device.size(), 32u);
  EXPECT_EQ(device.find_first_not_of("0123456789abcdefABCDEF"), std::string::npos);
}

TEST_F(GoogleAdMobControllerTest, StartsTheSdkThenLoadsBothFullScreenAdsButNoBanner) {
  SceneManager::Register("MainMenu", [] { AddAdController(); });
  Load("MainMenu");
  GoogleAdMobController& ads = *GoogleAdMobController::inst;
  int loaded = 0;
  // Added after the scene is up but before the SDK is, so neither of the two loads can be missed.
  ads.OnAdLoadedEvent.AddListener([&loaded] { ++loaded; });

  EXPECT_EQ(MobileAds::GetRequestConfiguration().tagForChildDirectedTreatment,
            TagForChildDirectedTreatment::Unset);
  EXPECT_EQ(MobileAds::GetRequestConfiguration().testDeviceIds, std::vector<std::string>{"SIMULATOR"});
  EXPECT_TRUE(MobileAds::iOSAppPauseOnBackground());
  // The start-up takes 0.5 seconds, which is 30 frames. After 28 of them nothing may have happened
  // yet, and the two frames waited for below complete it.
  Seconds(0.5 - 2 * kFrame);
  EXPECT_EQ(Logged("Initialization complete"), 0);
  EXPECT_FALSE(ads.interstitialAd);

  Seconds(2 * kFrame);
  std::vector<std::string> lines;
  for (const LogLine& line : Debug::Lines()) lines.push_back(line.message);
  // Compares the whole log, which fixes the order of the lines and rules out any other message up
  // to this point.
  EXPECT_EQ(lines, (std::vector<std::string>{"Initialization complete", "Requesting Interstitial Ad.",
                                             "Requesting Rewarded Ad."}));
  // The request has only just gone out and a load takes one second, so the video becomes ready
  // only after the next wait.
  EXPECT_FALSE(ads.GetIsLoadedVideo());
  Seconds(1);
  EXPECT_TRUE(ads.GetIsLoadedVideo());
  EXPECT_TRUE(ads.interstitialAd->IsLoaded());
  // One event for the interstitial and one for the rewarded ad, both through the same listener
  // list.
  EXPECT_EQ(loaded, 2);
  EXPECT_FALSE(ads.bannerView);
  EXPECT_EQ(ads.interstitialAd->adUnitId(), Settings::GetString(ad_settings::AndroidInterstitial, ""));
  EXPECT_EQ(ads.rewardedAd->adUnitId(), Settings::GetString(ad_settings::AndroidRewarded, ""));
}

// Both platforms get the same sample for a format, so three samples fill six fields. The app id is
// checked last because the switch must leave it as the settings give it.
TEST_F(GoogleAdMobControllerTest, TestingAdsSwapsTheSixUnitsForTheSdkSamples) {
  SceneManager::Register("MainMenu", [] { AddAdController(true); });
  Load("MainMenu");
  const GoogleAdMobController& ads = *GoogleAdMobController::inst;
  const std::string banner = MobileAds::SampleAdUnitId(AdFormat::Banner);
  const std::string interstitial = MobileAds::SampleAdUnitId(AdFormat::Interstitial);
  const std::string rewarded = MobileAds::SampleAdUnitId(AdFormat::Rewarded);
  EXPECT_EQ(ads.AndroidBannerAds, banner);
  EXPECT_EQ(ads.IosBannerAds, banner);
  EXPECT_EQ(ads.AndroidInterstitialAds, interstitial);
  EXPECT_EQ(ads.IosInterstitialAds, interstitial);
  EXPECT_EQ(ads.AndroidRewardBasedVideoAds, rewarded);
  EXPECT_EQ(ads.IosRewardBasedVideoAds, rewarded);
  EXPECT_EQ(ads.AndroidAppID, Settings::GetString(ad_settings::AndroidAppId, ""));
}

TEST_F(GoogleAdMobControllerTest, ShownInterstitialStaysUntilClosedAndTheNextOneLoadsAtTheNextChance) {
  GoogleAdMobController& ads = StartInMenu();
  int opened = 0, closed = 0;
  ads.OnAdOpeningEvent.AddListener([&opened] { ++opened; });
  ads.OnAdClosedEvent.AddListener([&closed] { ++closed; });

  ads.ShowInterstitialAd();
  // Well past the 3 seconds a video runs, so an ad that closed by itself would be gone by now.
  Seconds(5);
  EXPECT_TRUE(AdOnScreen());
  EXPECT_EQ(closed, 0);
  CloseAd();
  EXPECT_FALSE(AdOnScreen());
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(closed, 1);

  // The first chance after a shown ad only loads; a later one shows.
  Debug::Clear();
  // Finds no ready ad, so it logs that and sends the request. One second later, the load time, the
  // next call has an ad to show. The opening count of 2 at the end shows that this refused call
  // raised no event.
  ads.ShowInterstitialAd();
  EXPECT_FALSE(AdOnScreen());
  EXPECT_EQ(Logged("Interstitial ad is not ready yet"), 1);
  EXPECT_EQ(Logged("Requesting Interstitial Ad."), 1);
  Seconds(1);
  ads.ShowInterstitialAd();
  EXPECT_TRUE(AdOnScreen());
  EXPECT_EQ(opened, 2);
}

struct AdFreeCase {
  const char* name;
  const char* key;  // null: no flag stored
  const char* value;
  bool interstitialShown;
};
// gtest finds this by argument lookup, so it must stay in the namespace of the struct. Without it,
// a failing case would be printed as raw bytes.
void PrintTo(const AdFreeCase& c, std::ostream* os) { *os << c.name; }

class AdFreeTest : public AdsTest, public ::testing::WithParamInterface<AdFreeCase> {};

TEST_P(AdFreeTest, FlagsStopInterstitialsWithoutRequestsButNotRewardedVideos) {
  GoogleAdMobController& ads = StartInMenu();
  // Set after start-up: the flags are read at each chance.
  if (GetParam().key) PlayerPrefs::SetString(GetParam().key, GetParam().value);
  // Drops the start-up's own request line, which would otherwise be counted below.
  Debug::Clear();

  ads.ShowInterstitialAd();
  EXPECT_EQ(AdOnScreen(), GetParam().interstitialShown);
  // Closes the interstitial in the cases that show one, so that the last check can only be about
  // the rewarded video.
  if (AdOnScreen()) CloseAd();
  // With a flag set the call ends before it looks at the ad. Without one the loaded ad is shown,
  // and no new one is requested yet, so both counts are zero in every case.
  EXPECT_EQ(Logged("Requesting Interstitial Ad."), 0);
  EXPECT_EQ(Logged("Interstitial ad is not ready yet"), 0);

  ads.ShowRewardedAd();
  EXPECT_TRUE(AdOnScreen());
}

// The last row stores the purchase flag with the value "false" and still expects an ad, so the
// value decides and not the mere presence of the key.
INSTANTIATE_TEST_SUITE_P(
    Flags, AdFreeTest,
    ::testing::Values(AdFreeCase{"NoFlag", nullptr, nullptr, true},
                      AdFreeCase{"PurchaseAdsOff", prefs::keys::Purchase_AdsOff, "true", false},
                      AdFreeCase{"PromocodeAdsOff", prefs::keys::Promocode_AdsOff, "true", false},
                      AdFreeCase{"PurchaseFlagFalse", prefs::keys::Purchase_AdsOff, "false", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GoogleAdMobControllerTest, RewardedVideoThatCannotShowRaisesFailedToShowAndTheShowAsksForTheNext) {
  // Turns off only the rewarded format. The scene is loaded by hand because StartInMenu would wait
  // until the SDK is up, and this test has to ask for a video before that.
  Settings::Set("ads.fill.rewarded", "never");
  SceneManager::Register("MainMenu", [] { AddAdController(); });
  Load("MainMenu");
  GoogleAdMobController& ads = *GoogleAdMobController::inst;
  int failedToLoad = 0, failedToShow = 0;
  ads.OnAdFailedToLoadEvent.AddListener([&failedToLoad] { ++failedToLoad; });
  ads.OnAdFailedToShowEvent.AddListener([&failedToShow] { ++failedToShow; });

  ads.ShowRewardedAd();  // before the SDK is up there is no rewarded ad at all
  EXPECT_EQ(Logged("Rewarded ad is not ready yet."), 1);
  Seconds(0.5 + 1 + kFrame);
  // The early ad was dropped for the start-up's before it answered.
  EXPECT_EQ(failedToLoad, 1);
  EXPECT_FALSE(ads.GetIsLoadedVideo());

  Debug::Clear();
  ads.ShowRewardedAd();
  // The counter has run over both shows and stands at one. This time there is an ad object, but
  // its load failed.
  EXPECT_EQ(failedToShow, 1);
  EXPECT_FALSE(AdOnScreen());
  EXPECT_EQ(Logged("Requesting Rewarded Ad."), 1) << "the show that found no usable ad asks for the next";
  // The next load is filled, and the next show plays it.
  Settings::Set("ads.fill.rewarded", "always");
  // The request went out while the fill was still "never", so this load succeeds only because the
  // setting is read when the load answers.
  Seconds(1 + kFrame);
  EXPECT_TRUE(ads.GetIsLoadedVideo());
  ads.ShowRewardedAd();
  EXPECT_TRUE(AdOnScreen());
  // Still the one request made since the log was cleared: a show that plays its video does not ask
  // for another at once.
  EXPECT_EQ(Logged("Requesting Rewarded Ad."), 1);
}

TEST_F(GoogleAdMobControllerTest, LivesAcrossSceneLoadsWhileLaterCopiesStartTheirOwnAds) {
  GoogleAdMobController* second = nullptr;
  // The scene function writes the pointer when the scene is built, so it stays null until
  // NewGamePlay has loaded.
  SceneManager::Register("NewGamePlay", [&second] { second = AddAdController(); });
  GoogleAdMobController& first = StartInMenu();
  // Tells whether the object still exists, which the plain reference cannot. It is checked before
  // the reference is used again.
  const Ref<GoogleAdMobController> firstRef(first);

  Load("NewGamePlay");
  Load("MainMenu");
  // Lets the controller of the last scene load finish its start-up and its loads too: 0.5 seconds,
  // then 1 second, and a frame to spare.
  Seconds(0.5 + 1 + kFrame);

  ASSERT_TRUE(firstRef);
  EXPECT_EQ(GoogleAdMobController::inst.get(), &first);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, &first);
  // One from the first menu, one from the run and one from the second menu; none is removed when
  // its scene is left. Each started the SDK for itself, which gives the three log lines, while
  // inst goes on pointing at the first.
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("AdController").size(), 3u);
  EXPECT_EQ(Logged("Initialization complete"), 3);
  EXPECT_TRUE(second->GetIsLoadedVideo());
  EXPECT_TRUE(first.GetIsLoadedVideo());
}

}  // namespace
}  // namespace ads_test

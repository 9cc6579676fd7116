// Coin packs and ad removal bought through the store sandbox's dialog on the
// coin tab, across restarts of the game on one profile.
#include <fstream>

#include "MenuGame.h"
#include "monetisation/GoogleAdMobController.h"
#include "monetisation/IAPManager2.h"
#include "platform/ui/Text.h"

namespace menus_test {
namespace {

// The 100 coins are the base of the sums below, such as 1100 after the first pack. Restart tests
// that check a kept balance start again without this list, so that the saved coins carry over.
const std::vector<std::string> kReturning = {"BounsView=int:2", "MoneySocre1=int:100"};

constexpr const char* kShop = "MenuCanvas/MainComponents/CarShop/";

int Coins() { return PlayerPrefs::GetInt("MoneySocre1"); }
// Uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value. A
// missing object gives an empty text, so the test fails with the path named instead of crashing.
std::string TextOf(const std::string& path) {
  GameObject* go = Active(path);
  EXPECT_NE(go, nullptr) << path;
  return go ? go->GetComponent<Text>()->text : "";
}
std::string StoreCoinsText() { return TextOf(std::string(kShop) + "StoreCoins"); }

// Opens the coin tab, presses `button` and answers the store's dialog.
void Buy(MenuGame& game, const std::string& button, const std::string& answer = "PurchaseBuyButton") {
  // The answer step is tied to the dialog by "when" as well as by its time. The rest of the 2.2
  // seconds is left for the store to deliver, so callers can check the result at once. Both names
  // are pasted into the JSON as they are.
  game.Play(R"([{"at":0.5,"click":"CarShop_Btn"},{"at":0.9,"click":"CoinsTab_Btn"},{"at":1.2,"click":")" + button +
                R"("},{"at":1.3,"when":"PurchaseDialog","click":")" + answer + R"("}])",
            2.2);
}

struct PackCase {
  const char* button;
  int coins;
};

class CoinPackTest : public ::testing::TestWithParam<PackCase> {};

TEST_P(CoinPackTest, EveryPackCreditsItsCoinsOnceAndTheTextsFollow) {
  TempDir dir;
  MenuGame game(dir, {.scene = "MainMenu", .prefs = kReturning});
  Buy(game, GetParam().button);
  EXPECT_EQ(Coins(), 100 + GetParam().coins);
  EXPECT_EQ(StoreCoinsText(), std::to_string(100 + GetParam().coins));
  EXPECT_FALSE(Active("PurchaseDialog"));
  EXPECT_FALSE(IAPManager2::inst->IsProcessing());
  // Two idle seconds in which a second delivery would show: the first pack would then stand at
  // 2100 instead of 1100.
  game.Play("[]", 2);
  EXPECT_EQ(Coins(), 100 + GetParam().coins) << "delivered once";
}

// The index counts from zero, so adding one makes the test names match the button numbers.
INSTANTIATE_TEST_SUITE_P(Packs, CoinPackTest,
                         ::testing::Values(PackCase{"CoinPack1_Btn", 1000}, PackCase{"CoinPack2_Btn", 2000},
                                           PackCase{"CoinPack3_Btn", 8000}, PackCase{"CoinPack4_Btn", 20000}),
                         [](const auto& info) { return std::to_string(info.index + 1); });

TEST(Purchases, TheCoinTabShowsTheStoresPrices) {
  TempDir dir;
  MenuGame game(dir, {.scene = "MainMenu", .prefs = kReturning,
                      .settings = {{"purchases.price.tarmacrush_coins_package_3", "EUR 7,49"}}});
  // Only the third pack's price is set above, so the first one shows that the others keep their
  // own. The comma in the set price has to come through as text, not as a parsed number.
  game.Play(R"([{"at":0.5,"click":"CarShop_Btn"}])", 1.5);
  EXPECT_EQ(TextOf(std::string(kShop) + "CoinPanel/CoinPacks/CoinPack1_Btn/Price"), "USD 0.99");
  EXPECT_EQ(TextOf(std::string(kShop) + "CoinPanel/CoinPacks/CoinPack3_Btn/Price"), "EUR 7,49");
  EXPECT_EQ(Logged("Localized Price for USD 7.99 is EUR 7,49"), 1);
}

// Whatever way a purchase fails, what the player owned stays owned.
struct FailureCase {
  // The settings steer the store sandbox, the answer is the dialog button to press, and the logged
  // text is a fragment, since it is searched for inside the messages.
  const char* name;
  std::vector<std::pair<std::string, std::string>> settings;
  const char* answer;
  const char* logged;
};

class FailedPurchaseTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FailedPurchaseTest, ChangesNothingAndLeavesTheButtonsUsable) {
  TempDir dir;
  std::vector<std::string> prefs = kReturning;
  // Ad removal is owned from the start so that a failure that reset the flag would be noticed. The
  // list is a copy because kReturning is shared and const.
  prefs.push_back("Purchase_AdsOff=string:true");
  MenuGame game(dir, {.scene = "MainMenu", .prefs = prefs, .settings = GetParam().settings});
  Buy(game, "CoinPack1_Btn", GetParam().answer);
  EXPECT_TRUE(LoggedContaining(GetParam().logged)) << GetParam().logged;
  EXPECT_EQ(Coins(), 100);
  EXPECT_EQ(PlayerPrefs::GetString("Purchase_AdsOff"), "true");
  // A purchase still marked as running after its failure would mean the controller had not
  // finished with it.
  EXPECT_FALSE(IAPManager2::inst->IsProcessing());
}

// Each row fails at another point: the player cancels, the payment is declined after Buy, the
// product is not available, or the store did not initialize.
INSTANTIATE_TEST_SUITE_P(
    Failures, FailedPurchaseTest,
    ::testing::Values(
        FailureCase{"Cancelled", {}, "PurchaseCancelButton", "PurchaseFailureReason: UserCancelled"},
        FailureCase{"Declined", {{"purchases.purchase", "PaymentDeclined"}}, "PurchaseBuyButton",
                    "PurchaseFailureReason: PaymentDeclined"},
        FailureCase{"NotSold", {{"purchases.price.tarmacrush_coins_package_1", ""}}, "PurchaseBuyButton",
                    "either is not found or is not available for purchase"},
        FailureCase{"StoreDown", {{"purchases.init", "PurchasingUnavailable"}}, "PurchaseBuyButton",
                    "BuyProductID FAIL. Not initialized."}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs as iOS because the restore button is needed, and the Android test below expects that button
// to be absent.
TEST(Purchases, AdRemovalStopsInterstitialsAndARestoreBringsItBackWithoutASecondBonus) {
  TempDir dir;
  {
    MenuGame game(dir, {.scene = "MainMenu", .prefs = kReturning, .settings = {{"device.platform", "ios"}}});
    game.Play("[]", 3);  // the ads are loaded
    // Shows that an interstitial does appear in this setup; otherwise its absence after the
    // purchase would prove nothing.
    GoogleAdMobController::inst->ShowInterstitialAd();
    game.Play("[]", 0.1);
    ASSERT_TRUE(Active("TestAd")) << "an interstitial shows before ad removal";
    game.Play(R"([{"click":"AdCloseButton"}])", 2);
    Buy(game, "AdFree_Btn");
    EXPECT_EQ(PlayerPrefs::GetString("Purchase_AdsOff"), "true");
    // The 100 coins from the start plus a bonus of 1000 that comes with ad removal.
    EXPECT_EQ(Coins(), 1100);
    // Asks twice with a wait between, because the first chance after a shown ad only loads the
    // next one. A single call would find no ad on screen even if ad removal did nothing.
    GoogleAdMobController::inst->ShowInterstitialAd();
    game.Play("[]", 2);
    GoogleAdMobController::inst->ShowInterstitialAd();
    game.Play("[]", 0.1);
    EXPECT_FALSE(Active("TestAd"));
  }
  // The next start, with the flag lost: the restore brings ownership back, not the coins.
  MenuGame game(dir, {.scene = "MainMenu", .prefs = {"Purchase_AdsOff=string:false"},
                      .settings = {{"device.platform", "ios"}}});
  // This start sets no coins, so the 1100 come from the profile. A restore that paid the bonus
  // again would make them 2100.
  game.Play(R"([{"at":0.5,"click":"CarShop_Btn"},{"at":1.2,"click":"Restore_Btn"}])", 2.5);
  EXPECT_EQ(PlayerPrefs::GetString("Purchase_AdsOff"), "true");
  EXPECT_EQ(Coins(), 1100);
  EXPECT_TRUE(LoggedContaining("RestorePurchases continuing: True"));
  // Buying what is already owned is refused by the store, and the refusal must not pay the bonus
  // either.
  Buy(game, "AdFree_Btn");
  EXPECT_TRUE(LoggedContaining("PurchaseFailureReason: DuplicateTransaction")) << "bought once";
  EXPECT_EQ(Coins(), 1100);
}

TEST(Purchases, OnAndroidTheStoreReportsOwnedAdRemovalAtEveryStart) {
  TempDir dir;
  {
    MenuGame game(dir, {.scene = "MainMenu", .prefs = kReturning});
    Buy(game, "AdFree_Btn");
    EXPECT_FALSE(Active("Restore_Btn")) << "Android has no restore to ask for";
  }
  // The flag is set back to false before each start and nothing is clicked, so only the store's
  // own report can turn it on again. The balance shows that the report does not repeat the bonus
  // of 1000.
  for (int start = 0; start < 2; ++start) {
    MenuGame game(dir, {.scene = "MainMenu", .prefs = {"Purchase_AdsOff=string:false"}});
    game.Play("[]", 1.5);
    EXPECT_EQ(PlayerPrefs::GetString("Purchase_AdsOff"), "true");
    EXPECT_EQ(Coins(), 1100);
  }
}

TEST(Purchases, APurchaseTheGameNeverAnsweredIsDeliveredOnceAtTheNextStart) {
  TempDir dir;
  {
    MenuGame game(dir, {.scene = "MainMenu", .prefs = kReturning});
    // The script stops 0.05 seconds after the Buy click, which leaves the purchase paid for but
    // not yet handed to the game.
    game.Play(R"([{"at":0.5,"click":"CarShop_Btn"},{"at":0.9,"click":"CoinsTab_Btn"},{"at":1.2,"click":"CoinPack3_Btn"},
                  {"at":1.3,"when":"PurchaseDialog","click":"PurchaseBuyButton"},{"wait":0.05,"stop":true}])",
              3);
    EXPECT_EQ(Coins(), 100) << "the game went before the store delivered";
  }
  // The first pass delivers the 8000 coins on top of the saved 100. The second must find 8100
  // again; a purchase left pending would make it 16100.
  for (int start = 0; start < 2; ++start) {
    MenuGame game(dir, {.scene = "MainMenu"});
    game.Play("[]", 1.5);
    EXPECT_EQ(Coins(), 8100) << "start " << start;
  }
  EXPECT_EQ(Logged("ProcessPurchase: PASS. Product: 'tarmacrush_coins_package_3'"), 0) << "not at the third start";
}

TEST(Purchases, AProductTheGameDoesNotKnowIsNeitherGrantedNorCompleted) {
  TempDir dir;
  const std::vector<std::pair<std::string, std::string>> settings = {
      {"purchases.price.tarmacrush_coins_package_5", "USD 99.99"}};
  for (int start = 0; start < 2; ++start) {
    MenuGame game(dir, {.scene = "MainMenu", .prefs = kReturning, .settings = settings});
    // Swaps the id behind the fourth button after the scene is built and before its first frame.
    // The setting above gives this id a price, so the store sells it although the game has no
    // reward for it.
    IAPManager2::inst->ProductIDConsumables_Coins[3] = "tarmacrush_coins_package_5";  // before its start
    // Only the first start buys. The second logs the product again without a click, because the
    // purchase was not completed and the store still reports it.
    if (start == 0) Buy(game, "CoinPack4_Btn");
    game.Play("[]", 1);
    EXPECT_EQ(Coins(), 100);
    EXPECT_TRUE(LoggedContaining("Unrecognized product: 'tarmacrush_coins_package_5'")) << "start " << start;
  }
}

TEST(Purchases, AfterTheMenuIsLoadedAgainTheStoreReachesTheNewMenu) {
  TempDir dir;
  MenuGame game(dir, {.scene = "MainMenu", .prefs = kReturning});
  game.Play("[]", 1);
  // The menu and its texts are built anew here, so a store callback that still pointed at the old
  // menu would leave the new coin text at 100.
  SceneManager::LoadScene("MainMenu");
  game.Play("[]", 0.5);
  Buy(game, "CoinPack1_Btn");
  EXPECT_EQ(Coins(), 1100);
  EXPECT_EQ(StoreCoinsText(), "1100");
  EXPECT_FALSE(IAPManager2::inst->IsProcessing());
  // Still two after the second load of the menu, so the reload did not initialize the store again.
  EXPECT_EQ(Logged("OnInitialized: PASS"), 2) << "one start per controller class";
}

TEST(Purchases, DamagedStoreRecordsAreMovedAsideAndPurchasesGoOn) {
  TempDir dir;
  std::filesystem::create_directories(dir.file("profile"));
  // Cut off before its closing brace, so it cannot be parsed as JSON. The temporary stream closes
  // at the end of the statement, so the file is complete before the game starts and reads it.
  std::ofstream(dir.file("profile") + "/purchases-sandbox.json") << "{\"pending\": 7";
  MenuGame game(dir, {.scene = "MainMenu", .prefs = kReturning});
  // Checked before the first Play, so the records are read while the game is being set up.
  EXPECT_TRUE(LoggedContaining("holds no purchase records"));
  EXPECT_TRUE(std::filesystem::exists(dir.file("profile") + "/purchases-sandbox.json.corrupt"));
  Buy(game, "CoinPack1_Btn");
  EXPECT_EQ(Coins(), 1100);
}

}  // namespace
}  // namespace menus_test

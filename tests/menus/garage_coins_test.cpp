// The garage's coin tab: the rewarded video pays 8 coins once and every
// coin text of the menu shows the new balance.
#include "GarageGame.h"
#include "menus/CarStoreButtons.h"
#include "monetisation/GoogleAdMobController.h"
#include "platform/ui/Button.h"

namespace menus_test {
namespace {

TEST(GarageCoins, TheRewardedVideoCreditsItsCoinsOnceAndRefreshesTheThreeCoinTexts) {
  TempDir dir;
  MenuGame game(dir, GarageSetup({"MoneySocre1=int:1000"}));
  OpenShop(game);
  game.Play(R"([{"click":"CoinsTab_Btn"}])", 0.8);
  EXPECT_FALSE(Shown("BottomButtons"));
  EXPECT_TRUE(Shown("CoinPanel/CoinPacks/CoinPack1_Btn"));
  EXPECT_TRUE(Shown("CoinPanel/CoinPacks/AdFree_Btn"));
  EXPECT_EQ(AnchoredAt(std::string(kShop) + "CoinPanel"), Vector2(0, 0));
  EXPECT_EQ(AnchoredAt(std::string(kShop) + "CarPanel"), Vector2(-2000, 0));

  // The tab asks for a video when none is loaded yet.
  ASSERT_TRUE(game.PlayUntil([] { return GoogleAdMobController::inst->GetIsLoadedVideo(); }, 3));
  game.Play(R"([{"click":"WatchVideo_Btn"}])", 0.1);
  EXPECT_EQ(PlayerPrefs::GetString("WhoIsEnableInCarShop"), "coin");
  EXPECT_FALSE(CarStoreButtons::inst->AdsButton->interactable) << "one press asks for one video";
  ASSERT_TRUE(game.PlayUntil([] { return Active("AdCloseButton") != nullptr; }, 6));
  game.Play(R"([{"click":"AdCloseButton"}])", 3.5);
  EXPECT_EQ(PlayerPrefs::GetInt("MoneySocre1"), 1008);
  const MainMenuButtonManager& menu = *MainMenuButtonManager::mainMenuButtonManager;
  for (const auto& text : {menu.CurrentMoneyText, menu.StoreCurrentMoneyText, menu.MainMenuPlayerMoney}) {
    EXPECT_EQ(text->text, "1008") << text->gameObject().name;
  }
  EXPECT_TRUE(CarStoreButtons::inst->AdsButton->interactable);
}

}  // namespace
}  // namespace menus_test

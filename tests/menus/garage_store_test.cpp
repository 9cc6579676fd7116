// The garage played through its buttons and swipes: buying and selecting
// cars and drivers, the messages, and the run that drives the selection.
#include "GarageGame.h"
#include "menus/CarCatalogue.h"
#include "menus/CarSelectionPlayer.h"
#include "platform/render/SpriteRenderer.h"
#include "run/testmovecar.h"

namespace menus_test {
namespace {

// Seeds the stored preferences through GarageSetup, opens the shop, buys and selects by taps or by
// direct calls to MainMenuButtonManager, then checks the balance, the messages and what was
// stored. Ownership is kept per item in CarPurchasedBefore and DriverPurchasedBefore keys, the
// choice in SelectedCarIS and DriverSelectedIS, and the coins in MoneySocre1. Two tests go on
// through StartTheRun to see that the run scene picks the selection up, and the last one starts in
// the run without visiting the shop.
int Coins() { return PlayerPrefs::GetInt("MoneySocre1"); }

store::CarAbilities Stored() { return store::StoredAbilities(); }

// Gives an empty string when the object, its renderer or its sprite is missing, so a comparison
// with a path fails instead of crashing.
std::string PictureOf(const std::string& path) {
  GameObject* go = Active(path);
  auto* renderer = go ? go->GetComponent<SpriteRenderer>() : nullptr;
  return renderer && renderer->sprite ? renderer->sprite->path : "";
}

// Leaves the shop first and waits 0.7 seconds before tapping Play, so that the main screen is back
// under the finger. The scene change may take up to 5 seconds. A failed ASSERT leaves only this
// helper, so the calling test still runs its remaining checks.
void StartTheRun(MenuGame& game) {
  game.Play(R"([{"click":"CarShopBack_Btn"},{"at":0.7,"click":"PlayNormal_Btn"}])", 1);
  ASSERT_TRUE(game.PlayUntil([] { return MenuGame::Scene() == "NewGamePlay"; }, 5));
  game.Play("[]", 0.2);
}

TEST(GarageStore, ABoughtAndSelectedBikeIsTheRunsCarWithItsAbilitiesAndHandling) {
  TempDir dir;
  MenuGame game(dir, GarageSetup({"MoneySocre1=int:1000"}));
  OpenShop(game);
  EXPECT_EQ(PlayerPrefs::GetInt("CarPurchasedBefore9"), 1) << "the free car is owned once the shop shows it";
  game.Play(Swipe("CarScrollView", 200, 0.15), 1);
  ASSERT_EQ(CarPage(), 1);
  EXPECT_EQ(Active(std::string(kShop) + "NameLine/ItemPrice")->GetComponent<Text>()->text, "300");

  game.Play(R"([{"click":"BuyThisCar_Btn"}])", 0.1);
  // The price shown was 300, and 1000 - 300 = 700.
  EXPECT_EQ(Coins(), 700);
  EXPECT_EQ(PlayerPrefs::GetInt("CarPurchasedBefore1"), 1);
  EXPECT_TRUE(Shown("PurchasedSuccessfuly"));
  EXPECT_TRUE(Shown("BottomButtons/SelectThisCar_Btn")) << "Buy turns into Select";
  // The default of 9 stands in when the key is missing, so this holds both when nothing is stored
  // and when the free car is.
  EXPECT_EQ(PlayerPrefs::GetInt("SelectedCarIS", 9), 9) << "buying does not select";

  game.Play(R"([{"click":"SelectThisCar_Btn"}])", 0.1);
  EXPECT_EQ(PlayerPrefs::GetInt("SelectedCarIS"), 1);
  EXPECT_TRUE(Shown("SelectedSuccessfully"));
  EXPECT_TRUE(Shown("CarPanel/Selected"));
  EXPECT_EQ(Stored(), *store::AbilitiesOf(1));

  StartTheRun(game);
  EXPECT_EQ(CarSelectionPlayer::PlayerSelectedCar, 1);
  EXPECT_EQ(PictureOf("PlayerCar"), "sprites/vehicles/player_car_1.svg");
  // Written out as numbers, so a change to car 1 in the catalogue is noticed here. The check
  // before the run compares with the catalogue itself and would follow such a change.
  EXPECT_EQ(Stored(), (store::CarAbilities{7, 5, 6, 5, 1}));
  EXPECT_EQ(testmovecar::DamageTolerance_WithOtherCars, 7);
  const testmovecar& car = *testmovecar::inst;
  EXPECT_EQ(car.tilt, car.BikeTilt) << "bike handling";
}

TEST(GarageStore, WhatThePlayerCannotAffordOrDoesNotOwnChangesNothing) {
  TempDir dir;
  // One coin short of the price of 300 on page 1.
  MenuGame game(dir, GarageSetup({"MoneySocre1=int:299"}));
  OpenShop(game);
  game.Play(Swipe("CarScrollView", 200, 0.15), 1);
  ASSERT_EQ(CarPage(), 1);
  game.Play(R"([{"click":"BuyThisCar_Btn"}])", 0.1);
  EXPECT_TRUE(Shown("Purchasedfailed"));
  EXPECT_FALSE(Shown("PurchasedSuccessfuly"));
  EXPECT_EQ(Coins(), 299);
  // HasKey is stricter than reading the value: the refused purchase may not even store a 0.
  EXPECT_FALSE(PlayerPrefs::HasKey("CarPurchasedBefore1"));
  EXPECT_TRUE(Shown("BottomButtons/BuyThisCar_Btn"));

  // Select on a car not owned is refused.
  MainMenuButtonManager::mainMenuButtonManager->Select_this_Car();
  // Select was called directly because the shop shows the Buy button for a car not owned. Its
  // message has to replace the one left by the failed purchase.
  EXPECT_TRUE(Shown("BuyThisCarFirst"));
  EXPECT_FALSE(Shown("Purchasedfailed"));
  EXPECT_FALSE(PlayerPrefs::HasKey("SelectedCarIS"));
}

TEST(GarageStore, ExactlyTheBalanceBuysAndBuyingAgainCostsNothing) {
  TempDir dir;
  // Car 0 costs 150, so this is the edge where the balance equals the price and the purchase must
  // still go through, leaving 0.
  MenuGame game(dir, GarageSetup({"MoneySocre1=int:150"}));
  OpenShop(game);
  game.Play(R"([{"click":"PreviousCar_Btn"}])", 0.8);  // from the first page it stays there
  ASSERT_EQ(CarPage(), 0);
  game.Play(R"([{"click":"BuyThisCar_Btn"}])", 0.1);
  EXPECT_EQ(Coins(), 0);
  MainMenuButtonManager::mainMenuButtonManager->Buy_this_Car();
  // With 0 coins left, the answer is still that the car is owned and not that the money is short,
  // so ownership counts before the balance.
  EXPECT_TRUE(Shown("PurchasedBefore"));
  EXPECT_FALSE(Shown("PurchasedSuccessfuly"));
  EXPECT_EQ(Coins(), 0);
}

TEST(GarageStore, ABoughtDriverRidesTheSelectedBikeInTheRun) {
  TempDir dir;
  // Car 0 is already owned and selected, so only the driver changes in this test.
  MenuGame game(dir, GarageSetup({"MoneySocre1=int:1000", "CarPurchasedBefore0=int:1", "SelectedCarIS=int:0"}));
  OpenShop(game);
  game.Play(R"([{"click":"DriversTab_Btn"}])", 0.8);
  // The Buy and Select buttons are shared by both tabs. With the drivers' tab open, they act on
  // the driver shown.
  EXPECT_EQ(PlayerPrefs::GetString("WhoIsEnableInCarShop"), "driver");
  EXPECT_EQ(PlayerPrefs::GetInt("DriverPurchasedBefore0"), 1);
  game.Play(Swipe("DriverScrollView", 200, 0.15), 1);
  ASSERT_EQ(DriverPage(), 1);
  EXPECT_EQ(Active(std::string(kShop) + "NameLine/ItemName")->GetComponent<Text>()->text, "Lily");

  MainMenuButtonManager::mainMenuButtonManager->Select_this_Car();
  EXPECT_TRUE(Shown("BuyThisCarFirst"));
  EXPECT_EQ(PlayerPrefs::GetInt("DriverSelectedIS"), 0);

  // Select is tapped 0.1 seconds after Buy because it takes Buy's place only once the purchase is
  // done. Driver 1 costs 300, which leaves 700.
  game.Play(R"([{"click":"BuyThisCar_Btn"},{"at":0.1,"click":"SelectThisCar_Btn"}])", 0.3);
  EXPECT_EQ(Coins(), 700);
  EXPECT_EQ(PlayerPrefs::GetInt("DriverSelectedIS"), 1);
  EXPECT_TRUE(Shown("PlayerPanel/Selected"));

  StartTheRun(game);
  EXPECT_EQ(CarSelectionPlayer::PlayerSelectedDriver, 1);
  EXPECT_EQ(PictureOf("PlayerCar/DriverSprite"), "resources/Sprites/_1/Rider-1.svg");
}

// Serves both tabs, as they share the name line. The shop must be open, since the object found is
// used unchecked.
std::string ShownPrice() { return Active(std::string(kShop) + "NameLine/ItemPrice")->GetComponent<Text>()->text; }

TEST(GarageStore, TheFreeCarAndDriverShowFreeAndOnlyTheSelectionIsMarked) {
  TempDir dir;
  MenuGame game(dir, GarageSetup({"DriverSelectedIS=int:2", "DriverPurchasedBefore2=int:1"}));
  OpenShop(game);
  // The price and the mark are read straight after SetPage with no frame played, so SetPage has to
  // update the panel itself.
  ScrollSnapRect::scrollSnapRect->SetPage(9);
  EXPECT_EQ(ShownPrice(), "FREE");
  // No SelectedCarIS is stored yet, and car 9 still counts as the selected one. The key is written
  // only by the Select call that follows.
  EXPECT_TRUE(Shown("CarPanel/Selected"));
  MainMenuButtonManager::mainMenuButtonManager->Select_this_Car();
  EXPECT_TRUE(Shown("SelectedSuccessfully"));
  EXPECT_EQ(PlayerPrefs::GetInt("SelectedCarIS"), 9);
  EXPECT_EQ(Stored(), *store::AbilitiesOf(9));

  game.Play(R"([{"click":"DriversTab_Btn"}])", 0.8);
  EXPECT_EQ(ShownPrice(), "FREE");
  EXPECT_TRUE(Shown("PlayerPanel/NotSelected")) << "driver 2 is the selected one";
  DriversScrollSnapRect::scrollSnapRect->SetPage(7);
  EXPECT_EQ(ShownPrice(), "2100");
}

// Browsing shows a car's abilities and stores nothing: the run drives the
// abilities of the selected car.
TEST(GarageStore, BrowsingWithoutBuyingLeavesTheSelectedCarsAbilitiesStored) {
  TempDir dir;
  // These are exactly car 1's abilities, so the stored set matches the catalogue before browsing
  // begins and a write made while browsing would show as a difference.
  MenuGame game(dir, GarageSetup({"SelectedCarIS=int:1", "CarPurchasedBefore1=int:1", "DamageToleranceValue=int:7",
                                  "CarFixValue=int:5", "OilViscosityValue=int:6", "FulePowerValue_Slider=int:5",
                                  "FulePowerValue_Order=int:1"}));
  OpenShop(game);
  game.Play(R"([{"click":"NextCar_Btn"},{"at":0.3,"click":"NextCar_Btn"},{"at":0.6,"click":"NextCar_Btn"}])", 1.4);
  ASSERT_EQ(CarPage(), 3);
  // The static CarFixValue and the preference of the same name are separate: the static follows
  // the car on show and becomes 10, while the stored one stays at 5.
  EXPECT_EQ(ScrollSnapRect::CarFixValue, 10) << "the shown car's abilities";
  EXPECT_EQ(Active(std::string(kShop) + "CarPanel/CarFixRow/Gauge")->GetComponent<Slider>()->value(), 10);
  EXPECT_EQ(Stored(), *store::AbilitiesOf(1));
  EXPECT_TRUE(Shown("CarPanel/NotSelected"));
}

// Abilities left by another car (as older versions stored them while
// browsing) are put right when the run starts.
TEST(GarageStore, TheRunStartsWithTheAbilitiesOfTheCarItDrives) {
  TempDir dir;
  // The stored values differ from car 12's, for example a damage tolerance of 5 where the run must
  // end up with 4, so the checks pass only if the run rewrites them. Starting directly in
  // NewGamePlay keeps the shop from doing it.
  MenuGame game(dir, {.scene = "NewGamePlay",
                      .prefs = {"SelectedCarIS=int:12", "DamageToleranceValue=int:5", "CarFixValue=int:10",
                                "OilViscosityValue=int:4", "FulePowerValue_Slider=int:7",
                                "FulePowerValue_Order=int:3"}});
  game.Play("[]", 0.2);
  EXPECT_EQ(Stored(), *store::AbilitiesOf(12));
  EXPECT_EQ(testmovecar::DamageTolerance_WithOtherCars, 4);
}

}  // namespace
}  // namespace menus_test

// The menu's fixed labels by their paths under the menu's canvas (the splash
// overlay's under its own): the ones the menu's language manager writes, and
// the key of every other one.
#include "localisation/LanguageManager2.h"
#include "localisation/MenuTextKeys.h"
#include "scenes/kit/Localise.h"
#include "scenes/mainmenu/MenuParts.h"

namespace scenes::menu_parts {

// Gives the menu's labels their translated text by walking to objects that already exist, so it
// has to run after the builders have created them. Labels fall into two groups: those paired with
// a text key, and those whose members LanguageManager2 writes itself. The splash overlay has a
// canvas of its own and is handled last, if it is there at all. The paths are the only link to the
// builders, so an object renamed in a builder needs the same change here.
void LocaliseMenuLabels(engine::GameObject& canvas) {
  namespace k = text_keys;
  // A path is the chain of object names given to the builders, starting below the canvas.
  // BuildProfilePanel makes "ProfileBack_Btn" inside "PlayerProfile", and the button's own label
  // is its child "Text", which gives "MainComponents/PlayerProfile/ProfileBack_Btn/Text". The
  // pop-up cards hang directly on the canvas, so their paths start at "SettingsPanel" or
  // "ExitFromGamePanel". Spellings such as "Bouns" must stay as the builders have them. One key
  // may serve several labels, as Back does for the profile, leaderboard and promo panels.
  kit::LocaliseLabels(canvas, {
      {"MainComponents/MainMenu/Title", k::Title},
      {"MainComponents/MainMenu/PlayNormal_Btn/Text", k::Play},
      {"MainComponents/MainMenu/PlayInverse_Btn/Text", k::PlayInverse},
      {"MainComponents/MainMenu/TwoPlayers_Btn/Text", k::TwoPlayers},
      {"MainComponents/MainMenu/TwoPlayersInverse_Btn/Text", k::TwoPlayersInverse},
      {"MainComponents/MainMenu/PlayVsRandom_Btn/Text", k::VsRandom},
      {"MainComponents/MainMenu/PlayVsFriend_Btn/Text", k::VsFriend},
      {"MainComponents/PlayerProfile/Title", k::ProfileTitle},
      {"MainComponents/PlayerProfile/ChangeName_Btn/Text", k::ChangeName},
      {"MainComponents/PlayerProfile/CoinsRow/Caption", k::ProfileCoins},
      {"MainComponents/PlayerProfile/LastRunRow/Caption", k::LastRun},
      {"MainComponents/PlayerProfile/BestRow/Caption", k::BestDistance},
      {"MainComponents/PlayerProfile/RunsRow/Caption", k::RunsPlayed},
      {"MainComponents/PlayerProfile/ProfileBack_Btn/Text", k::Back},
      {"MainComponents/CarShop/Title", k::ShopTitle},
      {"MainComponents/CarShop/PurchasedSuccessfuly", k::Purchased},
      {"MainComponents/CarShop/Purchasedfailed", k::NotEnough},
      {"MainComponents/CarShop/PurchasedBefore", k::Owned},
      {"MainComponents/CarShop/BuyThisCarFirst", k::BuyFirst},
      {"MainComponents/CarShop/SelectedSuccessfully", k::Selected},
      {"MainComponents/CarShop/BottomButtons/BuyThisCar_Btn/Text", k::Buy},
      {"MainComponents/CarShop/BottomButtons/SelectThisCar_Btn/Text", k::Select},
      {"MainComponents/CarShop/CarsTab_Btn/Caption", k::CarsTab},
      {"MainComponents/CarShop/DriversTab_Btn/Caption", k::DriversTab},
      {"MainComponents/CarShop/CoinsTab_Btn/Caption", k::CoinsTab},
      {"MainComponents/CarShop/CarPanel/DamageToleranceRow/Caption", k::Toughness},
      {"MainComponents/CarShop/CarPanel/CarFixRow/Caption", k::Repair},
      {"MainComponents/CarShop/CarPanel/OilViscosityRow/Caption", k::OilGrip},
      {"MainComponents/CarShop/CarPanel/FuelPowerRow/Caption", k::Fuel},
      {"MainComponents/CarShop/CoinPanel/VideoOffer/WatchAdsVideo_EN", k::WatchVideo},
      {"MainComponents/CarShop/CoinPanel/VideoOffer/WatchVideo_Btn/Text", k::Watch},
      {"MainComponents/Leaderboard/Title", k::LeaderboardTitle},
      {"MainComponents/Leaderboard/LeaderboardView/NoScores", k::NoScores},
      {"MainComponents/Leaderboard/MyProfile/RankCaption", k::LeaderboardRank},
      {"MainComponents/CarShop/CoinPanel/CoinPacks/CoinPack1_Btn/Caption", k::PackCoins},
      {"MainComponents/CarShop/CoinPanel/CoinPacks/CoinPack2_Btn/Caption", k::PackCoins},
      {"MainComponents/CarShop/CoinPanel/CoinPacks/CoinPack3_Btn/Caption", k::PackCoins},
      {"MainComponents/CarShop/CoinPanel/CoinPacks/CoinPack4_Btn/Caption", k::PackCoins},
      {"MainComponents/CarShop/CoinPanel/CoinPacks/AdFree_Btn/Text", k::RemoveAds},
      {"MainComponents/Leaderboard/LeaderboardBack_Btn/Text", k::Back},
      {"MainComponents/Promocode/Title", k::PromoTitle},
      {"MainComponents/Promocode/PromoField/Placeholder", k::PromoPlaceholder},
      {"MainComponents/Promocode/PromoApply_Btn/Text", k::PromoApply},
      {"MainComponents/Promocode/PromoBack_Btn/Text", k::Back},
      {"MainComponents/InternetConnection/Title", k::InternetTitle},
      {"MainComponents/Bouns/Title", k::BonusTitle},
      {"MainComponents/Bouns/BonusText", k::BonusMessage},
      {"MainComponents/Bouns/TakeBonus_Btn/Text", k::TakeBonus},
      {"MainComponents/ChangePlayerName/Title", k::NameTitle},
      {"MainComponents/ChangePlayerName/NameOk_Btn/Text", k::Ok},
      {"MainComponents/ChangePlayerName/NameCancel_Btn/Text", k::Cancel},
      {"SettingsPanel/Sound_Btn/Caption", k::Sound},
      {"SettingsPanel/Music_Btn/Caption", k::Music},
      {"SettingsPanel/CarPanel_Btn/Text", k::CarPanel},
      {"SettingsPanel/UnnyNet_Btn/Text", k::BackendDemo},
      {"SettingsPanel/SettingsClose_Btn/Text", k::Ok},
      {"ExitFromGamePanel/Title", k::ExitTitle},
  });
  using M = LanguageManager2;
  // Each pair ties a member of the manager to the label it writes. None of these paths appears in
  // the key list above, which leaves every label with a single writer; add a new label to one
  // list, not both. BackButton covers the car shop's back button alone, since the other back
  // buttons use k::Back or InternetConnectionBackButton.
  kit::AddLanguageManager<M>(canvas, {
      {&M::BackButton, "MainComponents/CarShop/CarShopBack_Btn/Text"},
      {&M::SettingsText, "SettingsPanel/Title"},
      {&M::OKButton, "ExitFromGamePanel/ExitYes_Btn/Text"},
      {&M::Dismessbutton, "ExitFromGamePanel/ExitNo_Btn/Text"},
      {&M::ExitText, "ExitFromGamePanel/Question"},
      {&M::InternetConnectionErrorText, "MainComponents/InternetConnection/InternetText"},
      {&M::InternetConnectionBackButton, "MainComponents/InternetConnection/InternetBack_Btn/Text"},
  });
  // The overlay is found by the name BuildSplashOverlay gives its canvas. When there is none, Find
  // returns null and the step is skipped; when there is one, it must be built before this call to
  // be translated.
  if (engine::GameObject* splash = engine::GameObject::Find("SplashCanvas")) {
    // These paths start below SplashCanvas, not below the menu's canvas. The title shares its key
    // with the main menu's title, so both show the same words.
    kit::LocaliseLabels(*splash, {
        {"SplashComponents/Title", k::Title},
        {"SplashComponents/TapToSkip", k::TapToSkip},
    });
  }
}

}  // namespace scenes::menu_parts

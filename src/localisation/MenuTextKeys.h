/*
 * Names the keys that menu code passes to the text lookup, and lists them once more in an array
 * that can be walked as a set. The constants hold keys, not texts: what appears on screen depends
 * on the current language's table. Changing a string here without changing the same key in each
 * language block makes the lookup return the missing-text message.
 */
#pragma once
// Keys of the menus' labels in the localisation file
// (assets/localization/texts.json): the start scene, the main menu with its
// panels and pop-ups, the scene loader and the social backend's demo.
namespace text_keys {

inline constexpr const char* Title = "menu.title";
inline constexpr const char* Play = "menu.play";
inline constexpr const char* PlayInverse = "menu.play_inverse";
inline constexpr const char* TwoPlayers = "menu.two_players";
inline constexpr const char* TwoPlayersInverse = "menu.two_players_inverse";
inline constexpr const char* VsRandom = "menu.vs_random";
inline constexpr const char* VsFriend = "menu.vs_friend";
// The name also exists in localisation::fixed_texts, as do Ok, Cancel, Buy and ExitQuestion. Those
// belong to the fixed-label managers, while these are keys for the tables, so the namespace
// decides which one a caller gets.
inline constexpr const char* Back = "menu.back";
inline constexpr const char* Ok = "menu.ok";
inline constexpr const char* Cancel = "menu.cancel";
inline constexpr const char* Loading = "menu.loading";
inline constexpr const char* TapToSkip = "menu.tap_to_skip";
inline constexpr const char* ProfileTitle = "profile.title";
inline constexpr const char* ChangeName = "profile.change_name";
inline constexpr const char* ProfileCoins = "profile.coins";
inline constexpr const char* LastRun = "profile.last_run";
// The string is shorter than the name, as with RunsPlayed below, so searching the JSON file for
// the constant's name will not find the entry.
inline constexpr const char* BestDistance = "profile.best";
inline constexpr const char* RunsPlayed = "profile.runs";
inline constexpr const char* NameTitle = "name.title";
inline constexpr const char* ShopTitle = "shop.title";
inline constexpr const char* Purchased = "shop.purchased";
inline constexpr const char* NotEnough = "shop.not_enough";
inline constexpr const char* Owned = "shop.owned";
inline constexpr const char* BuyFirst = "shop.buy_first";
inline constexpr const char* Selected = "shop.selected";
inline constexpr const char* Buy = "shop.buy";
inline constexpr const char* Select = "shop.select";
inline constexpr const char* CarsTab = "shop.tab_cars";
inline constexpr const char* DriversTab = "shop.tab_drivers";
// Three keys speak of coins: this one, ProfileCoins and PackCoins. They are separate entries, and
// changing the text of one leaves the others as they were.
inline constexpr const char* CoinsTab = "shop.tab_coins";
inline constexpr const char* Toughness = "shop.toughness";
inline constexpr const char* Repair = "shop.repair";
inline constexpr const char* OilGrip = "shop.oil_grip";
inline constexpr const char* Fuel = "shop.fuel";
inline constexpr const char* WatchVideo = "shop.watch_video";
inline constexpr const char* Watch = "shop.watch";
inline constexpr const char* LeaderboardTitle = "leaderboard.title";
// The string says "empty" where the name says NoScores; the string is what must match the file.
inline constexpr const char* NoScores = "leaderboard.empty";
inline constexpr const char* PromoTitle = "promo.title";
inline constexpr const char* PromoPlaceholder = "promo.placeholder";
inline constexpr const char* PromoApply = "promo.apply";
inline constexpr const char* PackCoins = "shop.coins";
inline constexpr const char* RemoveAds = "shop.remove_ads";
inline constexpr const char* RestorePurchases = "shop.restore";
inline constexpr const char* LeaderboardRank = "leaderboard.rank";
inline constexpr const char* InternetTitle = "internet.title";
inline constexpr const char* InternetMessage = "internet.message";
inline constexpr const char* BonusTitle = "bonus.title";
inline constexpr const char* BonusMessage = "bonus.message";
inline constexpr const char* TakeBonus = "bonus.take";
inline constexpr const char* SettingsTitle = "settings.title";
inline constexpr const char* Sound = "settings.sound";
inline constexpr const char* Music = "settings.music";
inline constexpr const char* CarPanel = "settings.car_panel";
inline constexpr const char* Language = "settings.language";
inline constexpr const char* BackendDemo = "settings.backend_demo";
inline constexpr const char* ExitTitle = "exit.title";
inline constexpr const char* ExitQuestion = "exit.question";
inline constexpr const char* BackendTitle = "backend.title";
inline constexpr const char* GetLeaders = "backend.get_leaders";
inline constexpr const char* OpenSocialScreen = "backend.open";

// Holds each of the 61 keys above once. The last five, from PromoApply on, stand out of
// declaration order, so a position here cannot be worked out from the list above. A new constant
// has to be added by hand; the array's length then adjusts itself, but nothing in this header
// reports one that was forgotten.
inline constexpr const char* kMenuScreens[] = {
    Title, Play, PlayInverse, TwoPlayers, TwoPlayersInverse, VsRandom, VsFriend, Back, Ok, Cancel, Loading,
    TapToSkip, ProfileTitle, ChangeName, ProfileCoins, LastRun, BestDistance, RunsPlayed, NameTitle,
    ShopTitle, Purchased, NotEnough, Owned, BuyFirst, Selected, Buy, Select, CarsTab, DriversTab, CoinsTab,
    Toughness, Repair, OilGrip, Fuel, WatchVideo, Watch, LeaderboardTitle, NoScores,
    PromoTitle, PromoPlaceholder, InternetTitle, InternetMessage, BonusTitle, BonusMessage, TakeBonus,
    SettingsTitle, Sound, Music, CarPanel, Language, BackendDemo, ExitTitle, ExitQuestion, BackendTitle,
    GetLeaders, OpenSocialScreen, PromoApply, PackCoins, RemoveAds, RestorePurchases, LeaderboardRank,
};

}  // namespace text_keys

#pragma once
// Every other stored key, by group, with the default its readers pass.
namespace prefs::keys {

// Progress
inline constexpr const char* GamesPlayed = "GamesPlayed";        // int, 0: runs started
inline constexpr const char* WinCounter = "WinCounter";          // int, 0: online races won
inline constexpr const char* DefetedCounter = "DefetedCounter";  // int, 0: online races lost
inline constexpr const char* GamesWin = "GamesWin";              // int copy of WinCounter
inline constexpr const char* GamesDefetes = "GamesDefetes";      // int copy of DefetedCounter

// Garage
inline constexpr const char* SelectedCarIS = "SelectedCarIS";        // int, 9: the car driven
inline constexpr const char* DriverSelectedIS = "DriverSelectedIS";  // int, 0: the driver
inline constexpr const char* CarPurchasedBefore = "CarPurchasedBefore";        // + car index: 1 once owned
inline constexpr const char* DriverPurchasedBefore = "DriverPurchasedBefore";  // + driver index: 1 once owned
inline constexpr int kDefaultCar = 9;
inline constexpr int kFirstCarCount = 5;  // cars 0 to 4 are bikes
inline constexpr const char* DamageToleranceValue = "DamageToleranceValue";    // int, 0
inline constexpr const char* CarFixValue = "CarFixValue";                      // int, 0
inline constexpr const char* OilViscosityValue = "OilViscosityValue";          // int, 0
inline constexpr const char* FulePowerValue_Order = "FulePowerValue_Order";    // int, 0: fuel class 0..4
inline constexpr const char* FulePowerValue_Slider = "FulePowerValue_Slider";  // int, 0
inline constexpr const char* WhoIsEnableInCarShop = "WhoIsEnableInCarShop";    // string: car|driver|coin|none|Disable

// Settings
inline constexpr const char* OnOff_MusicS = "OnOff_MusicS";          // string: sound effects "true"/"false"
inline constexpr const char* OnOff_MusicBGGame = "OnOff_MusicBGGame";  // string: music "true"/"false"
inline constexpr const char* OnOff_CarSelectionFeatureGame = "OnOff_CarSelectionFeatureGame";
inline constexpr const char* Current_Language = "Current_Language";  // string: "Arabic"/"English"
inline constexpr const char* LanguageIndex = "LanguageIndex";        // int: 0 English, 1 Arabic

// One-shot and flow flags
inline constexpr const char* IsGameOverHappened = "IsGameOverHappened";  // string: "false" while driving
inline constexpr const char* SwitchToCont = "SwitchToCont";              // string, default "Cont"
inline constexpr const char* SwitchToCont_Cont = "Cont";
inline constexpr const char* SwitchToCont_GameOver = "GameOver";
inline constexpr const char* PlayingForOnce_FreeContinue = "PlayingForOnce_FreeContinue";  // default "true"
inline constexpr const char* FirstTimePlaying_GamePlay = "FirstTimePlaying_GamePlay";      // default "true"
inline constexpr const char* FirstTimePlaying_Splash = "FirstTimePlaying_Splash";          // default "true"
inline constexpr const char* BounsView = "BounsView";            // int: 0, then 2 once the bonus was taken
inline constexpr const char* CAllAPIForOnce = "CAllAPIForOnce";  // string, default "true"
inline constexpr const char* MultiGame = "MultiGame";            // string: "Single"/"Multi"

// Road state
inline constexpr const char* AwardedRoad = "AwardedRoad";  // int, 0..4
inline constexpr const char* CurrentRoad = "CurrentRoad";  // int, 0: picture set of the road

// Player identity and region
inline constexpr const char* NewGUSTName = "NewGUSTName";
inline constexpr const char* NewDisplayName = "NewDisplayName";
inline constexpr const char* PlayerRank_ReadyText = "PlayerRank_ReadyText";
inline constexpr const char* NickName = "NickName";
inline constexpr const char* PlayerID = "PlayerID";  // int
inline constexpr const char* PlayerCountry = "PlayerCountry";
inline constexpr const char* PlayerRegion = "PlayerRegion";
inline constexpr const char* PlayerRegionalBlocs = "PlayerRegionalBlocs";
inline constexpr const char* NewPlayerRegionalBlocs = "NewPlayerRegionalBlocs";
inline constexpr const char* CountryFlagURL = "CountryFlagURL";
inline constexpr const char* NotFound = "Not Found";
inline constexpr const char* TopScorePrefix = "Score";  // + place
inline constexpr const char* TopRankPrefix = "Rank";    // + place
inline constexpr const char* TopNamePrefix = "Name";    // + place

// Ads
inline constexpr const char* Purchase_AdsOff = "Purchase_AdsOff";    // string, default "false"
inline constexpr const char* Promocode_AdsOff = "Promocode_AdsOff";  // string, default "false"

// Purchases and promo codes
// string: the store's last transactions that granted something, space-separated
inline constexpr const char* IAPGrantedTransactions = "IAPGrantedTransactions";

// Online race
inline constexpr const char* PhotonPlayerName = "PhotonPlayerName";
inline constexpr const char* PhotonSharedPlayerName = "PhotonSharedPlayerName";
inline constexpr const char* PhotonRoomName = "PhotonRoomName";  // int
inline constexpr const char* RPC_PhotonPlayer_CurrentScore = "RPC_PhotonPlayer_CurrentScore";  // int

// Online hand-over: values the master phone drew, parked for the spawners
inline constexpr const char* EnimeCarNumber = "EnimeCarNumber";                    // int
inline constexpr const char* EnimeCarPosition = "EnimeCarPosition";                // float
inline constexpr const char* EnimeCarNumberTWO = "EnimeCarNumberTWO";              // int
inline constexpr const char* EnimeCarPositionTWO = "EnimeCarPositionTWO";          // float
inline constexpr const char* EnimeCarPositionTWO__X = "EnimeCarPositionTWO__X";    // float
inline constexpr const char* FuleNumber = "FuleNumber";                            // int
inline constexpr const char* FulePosition = "FulePosition";                        // int
inline constexpr const char* BarrelCanNumber = "BarrelCanNumber";                  // int
inline constexpr const char* BarrelCanPosition = "BarrelCanPosition";              // int
inline constexpr const char* ObstaclesNumber = "ObstaclesNumber";                  // int
inline constexpr const char* ObstaclesPosition = "ObstaclesPosition";              // float
inline constexpr const char* FixAndEnergyPositions = "FixAndEnergyPositions";      // float
inline constexpr const char* CollectedCoinsAndSpeedUpPositions = "CollectedCoinsAndSpeedUpPositions";  // float
inline constexpr const char* FixTheCarPosition = "FixTheCarPosition";              // int, never used
inline constexpr const char* OilSpotPosition = "OilSpotPosition";                  // int, never used

}  // namespace prefs::keys

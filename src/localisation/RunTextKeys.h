/*
 * Gives compile-time names to the localisation keys, so a screen refers to a constant and a
 * misspelt name fails to compile instead of missing its text at run time. The values are lookup
 * keys, not display text, and each must match its entry in the localisation tables exactly. The
 * part before the dot groups keys by screen or panel. kRunScreens gathers the keys of the
 * single-player run and the online race into one array that code can loop over.
 */
#pragma once
// Keys of the run screens' labels in the localisation file
// (assets/localization/texts.json): the in-run display, the pause menu and
// its quit question, the continue and game-over panels and the toast.
namespace text_keys {

// Each constant is a pointer to a literal that lives as long as the program, so it can be stored
// without copying. Compare keys by content, not by pointer.
inline constexpr const char* Distance = "hud.distance";
inline constexpr const char* TapToMove = "hud.tap_to_move";
inline constexpr const char* Restart = "run.restart";  // pause menu and game-over panel
inline constexpr const char* Home = "run.home";        // pause menu and game-over panel
inline constexpr const char* PauseTitle = "pause.title";
inline constexpr const char* Resume = "pause.resume";
inline constexpr const char* Quit = "pause.quit";
inline constexpr const char* QuitQuestion = "quit.question";
inline constexpr const char* QuitYes = "quit.yes";
inline constexpr const char* QuitNo = "quit.no";
inline constexpr const char* ContinueTitle = "continue.title";
inline constexpr const char* ContinueFree = "continue.free";
inline constexpr const char* ContinueCoins = "continue.coins";
inline constexpr const char* ContinueVideo = "continue.video";
inline constexpr const char* NoThanks = "continue.no_thanks";
inline constexpr const char* GameOverTitle = "gameover.title";
inline constexpr const char* Score = "gameover.score";
inline constexpr const char* Best = "gameover.best";
inline constexpr const char* Coins = "gameover.coins";
inline constexpr const char* NotEnoughCoins = "toast.not_enough_coins";
inline constexpr const char* SoundOn = "pause.sound_on";
inline constexpr const char* SoundOff = "pause.sound_off";
inline constexpr const char* SeeScore = "continue.see_score";
// The two-player scenes.
inline constexpr const char* Player1 = "twoplayer.player1";
inline constexpr const char* Player2 = "twoplayer.player2";
inline constexpr const char* Result = "twoplayer.result";
inline constexpr const char* Draw = "twoplayer.draw";
inline constexpr const char* Player1Wins = "twoplayer.player1_wins";
inline constexpr const char* Player2Wins = "twoplayer.player2_wins";

// The online race.
inline constexpr const char* RaceEnergy = "race.energy";
inline constexpr const char* RaceDamage = "race.damage";
inline constexpr const char* RaceSpeed = "race.speed";
inline constexpr const char* RaceExit = "race.exit";
inline constexpr const char* RaceTitle = "race.title";
inline constexpr const char* RaceOpponent = "race.opponent";
inline constexpr const char* RaceSearching = "race.searching";

// A new constant does not join this list by itself; it has to be added here too. The six
// "twoplayer." keys are not in the list, so a loop over it covers the run and race labels only.
// The array must stay below the constants it is built from.
inline constexpr const char* kRunScreens[] = {
    Distance,      TapToMove,    Restart,      Home,          PauseTitle,    Resume, Quit,
    QuitQuestion,  QuitYes,      QuitNo,       ContinueTitle, ContinueFree,  ContinueCoins,
    ContinueVideo, NoThanks,     GameOverTitle, Score,        Best,          Coins,  NotEnoughCoins,
    SoundOn,       SoundOff,     SeeScore,      RaceEnergy,    RaceDamage,    RaceSpeed, RaceExit,
    RaceTitle,     RaceOpponent, RaceSearching,
};

}  // namespace text_keys

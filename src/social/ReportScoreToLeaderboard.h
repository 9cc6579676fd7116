#pragma once
// The best-distance report, shared by every screen that sends it (the
// game-over panel, the main menu, the leaderboard screen): raises the best
// ("HighScoreValue") to the last run's distance ("Distancetraveled") when
// that is higher, then reports the best to the leaderboard, every time, with
// empty custom data and no answer awaited. Without the backend the best
// stays stored on the phone and is reported next time.
#include <string>

namespace social {

inline constexpr const char* kLeaderboard = "Tarmacrush";

void ReportScoreToLeaderboard(const std::string& leaderboard = kLeaderboard);

}  // namespace social

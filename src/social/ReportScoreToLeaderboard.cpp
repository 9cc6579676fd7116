/*
 * Settles the stored best distance first, then sends that stored value to the social backend.
 */
#include "social/ReportScoreToLeaderboard.h"

#include "platform/prefs/PlayerPrefs.h"
#include "platform/social/SocialBackend.h"
#include "prefs/Consts.h"

namespace social {

using namespace engine;
using prefs::Consts;

void ReportScoreToLeaderboard(const std::string& leaderboard) {
  const int best = PlayerPrefs::GetInt(Consts::HighScore, 0);
  const int last = PlayerPrefs::GetInt(Consts::Distance, 0);
  // With a best of 120 and a last run of 150, 150 is stored and read back below for the report.
  if (best < last) PlayerPrefs::SetInt(Consts::HighScore, last);
  SocialBackend::Current().ReportLeaderboardScore(
      leaderboard, static_cast<float>(PlayerPrefs::GetInt(Consts::HighScore, 0)), "");
}

}  // namespace social

#include "runflow/OnGameOverPanelActivated.h"

#include "platform/log/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/social/SocialBackend.h"
#include "prefs/Consts.h"
#include "runflow/Adverts.h"

using namespace engine;
using prefs::Consts;

namespace {
constexpr const char* kLeaderboard = "Tarmacrush";
}  // namespace

void OnGameOverPanelActivated::OnEnable() {
  Debug::Log("OnGameOverPanelActivated: reporting the best distance");
  // The report is best effort: the best is already stored on the phone.
  try {
    ReportScoreToLeaderboard();
  } catch (...) {
  }
  runflow::CountInterstitialChance();
}

void OnGameOverPanelActivated::ReportScoreToLeaderboard() {
  const int best = PlayerPrefs::GetInt(Consts::HighScore, 0);
  const int last = PlayerPrefs::GetInt(Consts::Distance, 0);
  if (best < last) PlayerPrefs::SetInt(Consts::HighScore, last);
  SocialBackend::Current().ReportLeaderboardScore(kLeaderboard,
                                                  static_cast<float>(PlayerPrefs::GetInt(Consts::HighScore, 0)), "");
}

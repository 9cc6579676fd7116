#include "runflow/OnGameOverPanelActivated.h"

#include "platform/log/Debug.h"
#include "runflow/Adverts.h"
#include "social/ReportScoreToLeaderboard.h"

using namespace engine;

void OnGameOverPanelActivated::OnEnable() {
  Debug::Log("OnGameOverPanelActivated: reporting the best distance");
  // The report is best effort: the best is already stored on the phone.
  try {
    ReportScoreToLeaderboard();
  } catch (...) {
  }
  runflow::CountInterstitialChance();
}

void OnGameOverPanelActivated::ReportScoreToLeaderboard() { social::ReportScoreToLeaderboard(social::kLeaderboard); }

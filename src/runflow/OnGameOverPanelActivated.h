#pragma once
// On the game-over panel: when it opens, the best distance goes to the
// leaderboard and the panel counts as a chance for an interstitial.
#include "platform/routines/MonoBehaviour.h"

class OnGameOverPanelActivated : public engine::Script<OnGameOverPanelActivated> {
 public:
  void OnEnable() override;

  // Keeps the best of the best distance and the last run's distance, then
  // reports it to the leaderboard "Tarmacrush" (every time, changed or not).
  static void ReportScoreToLeaderboard();
};

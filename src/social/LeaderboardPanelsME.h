#pragma once
// The small "me" panel: the player's last known rank ("PlayerRank_ReadyText",
// written when the leaderboard reports it), name ("NewDisplayName", else
// the guest name) and "SCORE:" with the best distance.
//
// Scene data: RankText, NameText, ScoreText.
#include "platform/core/Ref.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/ui/Text.h"

class LeaderboardPanelsME : public engine::Script<LeaderboardPanelsME> {
 public:
  engine::Ref<engine::Text> RankText, NameText, ScoreText;

  void Start() override { Show(); }
  // Reads the stored values again.
  void Show();
};

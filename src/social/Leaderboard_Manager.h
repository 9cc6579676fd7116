#pragma once
// The menu's leaderboard list: a row per record of the board (rank, name,
// score, avatar) under `recordsHolder`, the player's own row tinted, and
// the player's profile (name in two places, picture in two places, best
// distance, rank).
//
// A new list replaces the rows shown. The player's rank is the one the
// board reports for the signed-in player (stored as
// "PlayerRank_ReadyText" for the "me" panel), and the own row is found by
// the player's backend id, not by a display name two players may share.
// The list is fetched the first time it is shown, and again while it holds
// no rows; the profile too, until it came (the sign-in may finish after
// the menu started).
//
// Scene data: newRecord (a row template carrying LeaderBoardRow),
// recordsHolder, the profile's images and labels, `emptyMessage` (shown
// while there are no rows), `mePanel` (shown again when the rank is
// known), Leaderboard_Name.
#include <optional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/social/SocialTypes.h"
#include "platform/state/ProcessState.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "social/LeaderboardPanelsME.h"

class Leaderboard_Manager : public engine::Script<Leaderboard_Manager> {
 public:
  engine::Ref<engine::GameObject> newRecord;
  engine::Ref<engine::GameObject> recordsHolder;
  std::string Leaderboard_Name = "Tarmacrush";
  engine::Ref<engine::Image> MyProfilePic, MyProfilePic2;
  engine::Ref<engine::Text> playerName, playerName2, playerWins, playerRank;
  engine::Ref<engine::GameObject> emptyMessage;
  engine::Ref<LeaderboardPanelsME> mePanel;
  std::string myUnnyId;  // the signed-in player's, once the profile came

  static inline engine::Ref<Leaderboard_Manager> inst;

  Leaderboard_Manager();
  void Awake() override;
  void Start() override;

  void ShowLeaderboardList();
  void GetLeaders();
  void GetPlayer_Info();
  void ReportScoreToLeaderboard();
  void OpenUnnyNetLeaderboard();

  void ResponseReceivedLeaders(const engine::LeaderboardResponse& response);
  void PlayerPublicDataReceived(const engine::PublicInfoResponse& response);
  void FillRecord(const engine::LeaderboardRecord& record);
  void GetScore();

 private:
  void ClearRows();
  void HighlightOwnRow();
  void ShowEmptyMessage();
  // Runs `step`, logging "Kelm Leaderboard_Manager " and the failure.
  template <class Step>
  void Guarded(Step step);

  static inline const engine::StaticValues statics_{inst};
};

/*
 * Fetches the board's records and the player's profile from the social backend and shows them as
 * rows and labels. The answers come back to ResponseReceivedLeaders and PlayerPublicDataReceived,
 * in either order. They meet in myUnnyId: FillRecord compares it for rows made after the profile
 * came, HighlightOwnRow for rows already there, so the own row is tinted whichever answer is
 * second. Requests and answer handlers run inside Guarded, which turns a standard exception into a
 * log line.
 */
#include "social/Leaderboard_Manager.h"

#include <exception>

#include "platform/log/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/social/SocialBackend.h"
#include "prefs/Consts.h"
#include "prefs/Keys.h"
#include "social/LeaderBoardRow.h"
#include "social/LeaderboardLog.h"
#include "social/ReportScoreToLeaderboard.h"
#include "social/UrlToImage.h"

using namespace engine;

Leaderboard_Manager::Leaderboard_Manager() {
  RegisterOperation("ShowLeaderboardList", &Leaderboard_Manager::ShowLeaderboardList);
  RegisterOperation("GetLeaders", &Leaderboard_Manager::GetLeaders);
  RegisterOperation("GetPlayer_Info", &Leaderboard_Manager::GetPlayer_Info);
  RegisterOperation("ReportScoreToLeaderboard", &Leaderboard_Manager::ReportScoreToLeaderboard);
  RegisterOperation("OpenUnnyNetLeaderboard", &Leaderboard_Manager::OpenUnnyNetLeaderboard);
}

template <class Step>
void Leaderboard_Manager::Guarded(Step step) {
  // A callback may run after the request's own Guarded has returned, so both answer handlers open
  // one themselves. Exceptions not derived from std::exception still pass through.
  try {
    step();
  } catch (const std::exception& e) {
    Debug::LogError(std::string("Kelm Leaderboard_Manager ") + e.what());
  }
}

void Leaderboard_Manager::Awake() {
  // A second manager leaves `inst` alone as long as it refers to the first.
  if (!inst) inst = this;
}

void Leaderboard_Manager::Start() {
  Guarded([&] {
    if (recordsHolder) recordsHolder->SetActive(false);
    GetPlayer_Info();
  });
}

void Leaderboard_Manager::ShowLeaderboardList() {
  Guarded([&] {
    if (!recordsHolder) return;
    recordsHolder->SetActive(true);
    if (recordsHolder->transform.childCount() == 0) GetLeaders();
    if (myUnnyId.empty()) GetPlayer_Info();
    // The message can appear while the list is still on its way; ResponseReceivedLeaders decides
    // again once the rows are in.
    ShowEmptyMessage();
  });
}

void Leaderboard_Manager::GetLeaders() {
  Guarded([&] {
    // The callback tests this Ref before using it, so an answer that finds no manager behind it is
    // dropped.
    Ref<Leaderboard_Manager> self(this);
    SocialBackend::Current().GetLeaderboardScores(Leaderboard_Name, [self](const LeaderboardResponse& r) {
      if (self) self->ResponseReceivedLeaders(r);
    });
  });
}

void Leaderboard_Manager::GetPlayer_Info() {
  Guarded([&] {
    Ref<Leaderboard_Manager> self(this);
    SocialBackend::Current().GetPlayerPublicInfo([self](const PublicInfoResponse& r) {
      if (self) self->PlayerPublicDataReceived(r);
    });
  });
}

void Leaderboard_Manager::ReportScoreToLeaderboard() {
  // The qualifier is needed: inside the class the bare name means this member, which takes no
  // argument.
  Guarded([&] { social::ReportScoreToLeaderboard(Leaderboard_Name); });
}

void Leaderboard_Manager::OpenUnnyNetLeaderboard() {
  Guarded([] {
    SocialBackend::Current().OpenUnnyNet();
    SocialBackend::Current().OpenLeaderboards();
  });
}

void Leaderboard_Manager::ResponseReceivedLeaders(const LeaderboardResponse& response) {
  Guarded([&] {
    // Leaving before ClearRows keeps the rows of the last good answer on screen.
    if (!response.success) {
      social::LogFailedAnswer(response);
      return;
    }
    ClearRows();
    for (const LeaderboardRecord& r : response.data.records) {
      Debug::Log(social::RecordLogLine(r));
      FillRecord(r);
    }
    // A rank of 0 or below leaves both the label and the stored rank as they were.
    if (response.data.rank > 0) {
      const std::string rank = std::to_string(response.data.rank);
      if (playerRank) playerRank->text = rank;
      // Stored before mePanel->Show(), because that panel reads the rank back from PlayerPrefs.
      PlayerPrefs::SetString(prefs::keys::PlayerRank_ReadyText, rank);
      if (mePanel) mePanel->Show();
    }
    if (myUnnyId.empty()) GetPlayer_Info();
    ShowEmptyMessage();
  });
}

void Leaderboard_Manager::FillRecord(const LeaderboardRecord& record) {
  if (!newRecord || !recordsHolder) return;
  GameObject* copy = Instantiate(*newRecord, &recordsHolder->transform);
  auto* row = copy->GetComponent<LeaderBoardRow>();
  if (!row) return;
  row->setRank(std::to_string(record.rank));
  row->setplayerName(record.display_name);
  row->setplayerWins(social::FormatScore(record.score));
  // Kept on the row so that HighlightOwnRow can find it if the profile comes later.
  row->playerId = record.unny_id;
  // Without the empty test, a record with an empty id would be tinted while the player's id is
  // still unknown.
  if (!myUnnyId.empty() && record.unny_id == myUnnyId) row->Highlight();
  row->UrlToImage(record.avatar_url);
}

void Leaderboard_Manager::PlayerPublicDataReceived(const PublicInfoResponse& response) {
  Guarded([&] {
    if (!response.success) {
      social::LogFailedAnswer(response);
      return;
    }
    Debug::Log("My name is " + response.display_name + " ; avatar = " + response.avatar_url.value_or(""));
    // Must be set before HighlightOwnRow, which returns at once on an empty id.
    myUnnyId = response.unny_id;
    HighlightOwnRow();
    for (const Ref<Text>& label : {playerName, playerName2}) {
      if (label) label->text = response.display_name;
    }
    StartCoroutine(social::UrlToImage(response.avatar_url, MyProfilePic));
    StartCoroutine(social::UrlToImage(response.avatar_url, MyProfilePic2));
    GetScore();
  });
}

void Leaderboard_Manager::GetScore() {
  if (playerWins) playerWins->text = "Wins : " + std::to_string(PlayerPrefs::GetInt(prefs::Consts::HighScore));
}

void Leaderboard_Manager::ClearRows() {
  if (!recordsHolder) return;
  Transform& holder = recordsHolder->transform;
  // Gone from the list at once, so the layout and the next fill see only the new rows.
  while (holder.childCount() > 0) {
    // Detaching the last child lowers childCount, and that ends the loop: three rows go in the
    // order 2, 1, 0.
    GameObject& row = holder.GetChild(holder.childCount() - 1).gameObject();
    row.transform.SetParent(nullptr);
    row.SetActive(false);
    Destroy(row);
  }
}

void Leaderboard_Manager::HighlightOwnRow() {
  if (!recordsHolder || myUnnyId.empty()) return;
  Transform& holder = recordsHolder->transform;
  for (int i = 0; i < holder.childCount(); ++i) {
    auto* row = holder.GetChild(i).gameObject().GetComponent<LeaderBoardRow>();
    if (row && row->playerId == myUnnyId) row->Highlight();
  }
}

void Leaderboard_Manager::ShowEmptyMessage() {
  if (emptyMessage && recordsHolder) emptyMessage->SetActive(recordsHolder->transform.childCount() == 0);
}

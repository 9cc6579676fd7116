#pragma once
// A self-contained leaderboard panel that starts the backend's kit on its
// own, for the development game (settings backend.devGameId and
// backend.devPublicKey): a top-three strip, a list of rows and the player's
// own row. A row object is reached by child index: 0 rank, 1 name, 2 score
// (text labels), 3 avatar (image).
//
// Unlike the first version of this panel, a new list replaces the rows
// shown (it used to add a second set), and a board with fewer than three
// records fills only the places it has. The kit is one for the whole game:
// when the panel goes (its scene is left), it starts the kit again for the
// game it was on before, so the menu's reports and boards are the
// production game's again rather than the development game's.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/social/SocialTypes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

class UnnyNet_Manager : public engine::Script<UnnyNet_Manager> {
 public:
  engine::Ref<engine::Button> m_OpenUnnyNetBtn;
  engine::Ref<engine::Button> m_LeadersOpen;
  engine::Ref<engine::Button> m_LeadersGet;
  std::string LB_Name = "Leaderboard";
  std::vector<engine::Ref<engine::GameObject>> Top3 = std::vector<engine::Ref<engine::GameObject>>(3);
  engine::Ref<engine::GameObject> newRecord;      // the row template
  engine::Ref<engine::GameObject> MyRecord;
  engine::Ref<engine::GameObject> recordsHolder;  // list rows are created under it
  std::string _GameId;
  std::string _PublicKey;

  UnnyNet_Manager();
  void Start() override;
  void OnDestroy() override;

  void OpenUnnyNetClicked();
  void OpenLeaders();
  void GetLeaders();
  void GetPlayer_Info();
  void GetTop3Leaders();

  void ResponseReceivedLeaders(const engine::LeaderboardResponse& response);
  void ResponseReceivedTop3(const engine::LeaderboardResponse& response);
  void PlayerPublicDataReceived(const engine::PublicInfoResponse& response);
  static void ResponseReceived(const engine::Response& response);

  void FillRecord(int index, int32_t rank, const std::string& name, int32_t score,
                  const std::optional<std::string>& avatarUrl);
  void GetTop3(int index, int32_t rank, const std::string& name, int32_t score,
               const std::optional<std::string>& avatarUrl);
  void UrlToImage(const std::optional<std::string>& url, engine::Ref<engine::Image> target);
  void Top3UrlToImage(const std::optional<std::string>& url, int slot);

 private:
  // Sets child 0, 1, 2 of a row to the rank, name and score.
  static void SetRow(engine::GameObject& row, int32_t rank, const std::string& name, int32_t score);
  static engine::Ref<engine::Image> AvatarOf(engine::GameObject& row);

  std::optional<engine::UnnyNetConfig> replaced_;  // the kit's start-up before this panel's
};

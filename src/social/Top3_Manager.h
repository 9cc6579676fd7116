#pragma once
// The top-three panel: the names and pictures of the board's first three
// places, filled before the first frame; the player's name on every label
// of `PlayerName` when it changes in the kit's screen.
//
// A name shows its first six characters (letters, not bytes: Arabic and
// accented names cut whole) followed by " .."; a shorter name shows all
// of its characters before the " ..".
// A board with fewer than three records fills only the places it has; the
// others keep what they showed.
//
// Scene data: Top3Names, Top3_Images, PlayerName, Leaderboard_Name.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/social/SocialTypes.h"
#include "platform/state/ProcessState.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class Top3_Manager : public engine::Script<Top3_Manager> {
 public:
  std::vector<engine::Ref<engine::Text>> Top3Names = std::vector<engine::Ref<engine::Text>>(3);
  std::vector<engine::Ref<engine::Image>> Top3_Images = std::vector<engine::Ref<engine::Image>>(3);
  std::vector<engine::Ref<engine::Text>> PlayerName;
  std::string Leaderboard_Name = "Tarmacrush";

  static inline engine::Ref<Top3_Manager> inst;
  static constexpr size_t kShownCharacters = 6;

  Top3_Manager();
  void Awake() override;
  void Start() override;

  void GetTop3Leaders();
  void GetPlayer_Info();
  void OpenUnnyNetLeaderboard();
  void OpenLeaders();

  void ResponseReceivedTop3(const engine::LeaderboardResponse& response);
  void GetTop3(int index, int32_t rank, const std::string& name, int32_t score,
               const std::optional<std::string>& avatarUrl);
  void Top3UrlToImage(const std::optional<std::string>& url, int index);

  // The first six characters of a name and " ..".
  static std::string ShortName(const std::string& name);

 private:
  template <class Step>
  static void Guarded(Step step);

  static inline const engine::StaticValues statics_{inst};
};

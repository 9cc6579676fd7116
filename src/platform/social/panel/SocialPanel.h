#pragma once
// The kit's own full-screen screen: the leaderboard's first places, the
// player's own place, and a field to change the display name. It opens over
// whatever scene runs (and lives across scene loads until closed). Its
// objects have fixed names for scripts and tests: "UnnyNetPanel",
// "UnnyNetTitle", "UnnyNetRow0".."UnnyNetRow9", "UnnyNetMe", "UnnyNetStatus",
// "UnnyNetNameField", "UnnyNetRename", "UnnyNetClose".
#include <string>
#include <vector>

#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/social/SocialTypes.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace engine {

class SocialPanel : public Script<SocialPanel> {
 public:
  enum class Page { Home, Leaderboards };
  static constexpr int kRows = 10;
  static constexpr const char* kLeaderboard = "Tarmacrush";

  // Opens the screen (building it the first time) and fetches what it shows.
  static void Open(Page page);

  Ref<Text> title;
  std::vector<Ref<Text>> rows;
  Ref<Text> me;
  Ref<Text> status;
  Ref<InputField> nameField;

  SocialPanel();
  void Close();
  void Rename();
  void Refresh();

 private:
  void ShowBoard(const LeaderboardResponse& answer);
};

}  // namespace engine

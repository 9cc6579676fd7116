#pragma once
// The kit's own full-screen screen: the leaderboard's first places, the
// player's own place, and a field to change the display name. It opens over
// whatever scene runs (and lives across scene loads until closed). Its
// objects have fixed names for scripts and tests: "UnnyNetPanel",
// "UnnyNetTitle", "UnnyNetRow0".."UnnyNetRow9", "UnnyNetMe", "UnnyNetStatus",
// "UnnyNetNameField", "UnnyNetRename", "UnnyNetClose".
//
// Its texts are looked up by key ("social.title", ...; {0}, {1} stand for
// the values put in), through `texts` when the game has set it, so the
// screen speaks the game's language; otherwise, or for a key the game does
// not know, in the kit's own English.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/social/SocialTypes.h"
#include "platform/state/ProcessState.h"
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

  using TextSource =
      std::function<std::optional<std::string>(const std::string& key, const std::vector<std::string>& values)>;
  static inline TextSource texts;
  // The text of `key` with `values` put in, display-ready.
  static std::string Say(const std::string& key, const std::vector<std::string>& values = {});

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
  static inline const StaticValues statics_{texts};
};

}  // namespace engine

#pragma once
// The kit's own full-screen screen: the leaderboard's first places, the
// player's own place and picture, a field to change the display name and
// one to set the picture from a PNG file (its path typed in: the desktop
// game has no picture picker). It opens over whatever scene runs (and lives
// across scene loads until closed). Its objects have fixed names for
// scripts and tests: "UnnyNetPanel", "UnnyNetTitle",
// "UnnyNetRow0".."UnnyNetRow9", "UnnyNetMe", "UnnyNetAvatar",
// "UnnyNetStatus", "UnnyNetNameField", "UnnyNetRename",
// "UnnyNetAvatarFile", "UnnyNetUpload", "UnnyNetClose".
//
// "UnnyNetStatus" tells what became of the last action: a refusal in words
// the player can act on, and "Picture saved" once an uploaded picture is
// back from the server and shown.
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
#include "platform/ui/Image.h"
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
  Ref<Image> avatar;
  Ref<Text> status;
  Ref<InputField> nameField;
  Ref<InputField> avatarFile;

  SocialPanel();
  void Close();
  void Rename();
  void UploadAvatar();
  void Refresh();

 private:
  void ShowBoard(const LeaderboardResponse& answer);
  void ShowAvatar(const std::string& url, bool justSaved);
  static inline const StaticValues statics_{texts};
};

}  // namespace engine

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
#include <string>
#include <vector>

#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/social/SocialTypes.h"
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
};

}  // namespace engine

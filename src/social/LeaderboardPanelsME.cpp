#include "social/LeaderboardPanelsME.h"

#include "platform/prefs/PlayerPrefs.h"
#include "prefs/Consts.h"
#include "prefs/Keys.h"

using namespace engine;
namespace keys = prefs::keys;

void LeaderboardPanelsME::Show() {
  std::string name = PlayerPrefs::GetString(keys::NewDisplayName);
  if (name.empty()) name = PlayerPrefs::GetString(keys::NewGUSTName);
  if (RankText) RankText->text = PlayerPrefs::GetString(keys::PlayerRank_ReadyText);
  if (NameText) NameText->text = name;
  if (ScoreText) ScoreText->text = "SCORE:" + std::to_string(PlayerPrefs::GetInt(prefs::Consts::HighScore));
}

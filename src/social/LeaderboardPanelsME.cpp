/*
 * Fills the player's own panel from stored preferences alone, without asking the backend; labels
 * that are not set are skipped.
 */
#include "social/LeaderboardPanelsME.h"

#include "platform/prefs/PlayerPrefs.h"
#include "platform/text/ArabicShaper.h"
#include "prefs/Consts.h"
#include "prefs/Keys.h"

using namespace engine;
namespace keys = prefs::keys;

void LeaderboardPanelsME::Show() {
  std::string name = PlayerPrefs::GetString(keys::NewDisplayName);
  // A chosen display name wins over the guest name.
  if (name.empty()) name = PlayerPrefs::GetString(keys::NewGUSTName);
  if (RankText) RankText->text = PlayerPrefs::GetString(keys::PlayerRank_ReadyText);
  if (NameText) NameText->text = name;
  // Composed here, so it follows the language index itself.
  const std::string score = std::to_string(PlayerPrefs::GetInt(prefs::Consts::HighScore));
  if (ScoreText) {
    // Index 1 selects Arabic, shaped together with the number; a missing index counts as 0, so a
    // high score of 250 reads "SCORE:250".
    ScoreText->text = PlayerPrefs::GetInt(keys::LanguageIndex, 0) == 1 ? ShapeArabicLine("النقاط: " + score)
                                                                       : "SCORE:" + score;
  }
}

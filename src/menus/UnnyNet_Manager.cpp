/*
 * Fills two optional texts from stored preferences and hands score reporting and scene loading to
 * other classes.
 */
#include "menus/UnnyNet_Manager.h"

#include "menus/MainMenuButtonManager.h"
#include "menus/PlayerName.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/SceneManager.h"
#include "prefs/Consts.h"
#include "prefs/Keys.h"

using namespace engine;

void UnnyNet_Manager::Start() {
  if (GuestNameText) {
    GuestNameText->text = PlayerPrefs::GetString(prefs::keys::NewGUSTName) + "\n" + menus::PlayerDisplayName();
  }
}

void UnnyNet_Manager::ReportBest() {
  MainMenuButtonManager::ReportScoreToLeaderboard();
  // The number shown is the locally stored high score, not an answer from the leaderboard.
  if (StatusText) StatusText->text = std::to_string(PlayerPrefs::GetInt(prefs::Consts::HighScore));
}

void UnnyNet_Manager::BackToMenu() { SceneManager::LoadScene("MainMenu"); }

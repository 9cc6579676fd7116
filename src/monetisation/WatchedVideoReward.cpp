/*
 * Pays out for a watched rewarded video by the name of the active scene. The menu branch adds to
 * the stored balance and refreshes the score text. The run branch works only while the continue
 * panel is up: it stores the balance, hands the clock over and then restarts the run. Both reach
 * the other screens through the hooks in AdRewardTargets.
 */
#include "monetisation/WatchedVideoReward.h"

#include <string>

#include "monetisation/AdRewardTargets.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/SceneManager.h"
#include "prefs/Consts.h"
#include "run/testmovecar.h"

using namespace engine;
using prefs::Consts;

namespace {
constexpr const char* kMenuScene = "MainMenu";  // any scene whose name contains it
constexpr const char* kRunScenes[] = {"GameMode2NormalTraffic", "NewGamePlay"};

bool IsRewardedRunScene(const std::string& scene) {
  for (const char* run : kRunScenes) {
    if (scene == run) return true;
  }
  return false;
}
}  // namespace

void GrantWatchedVideoReward() {
  const std::string scene = SceneManager::activeSceneName();
  Debug::Log(scene);
  if (scene.find(kMenuScene) != std::string::npos) {
    PlayerPrefs::AddInt(Consts::Money, kWatchedVideoMenuCoins);
    AdRewardTargets::Connected(AdRewardTargets::UpdateScoreText, "MainMenuButtonManager.UpdateScoreText")();
    return;
  }
  if (!IsRewardedRunScene(scene)) return;
  const testmovecar& car = *testmovecar::inst;
  const float timer1 = car.getTimer1();
  const float timer2 = car.getTimer2();
  if (!car.ContinuePanel->activeInHierarchy()) return;
  // The same continue as the free one: the coins the panel showed, the clock kept, the run reloaded.
  const int coins = AdRewardTargets::Connected(AdRewardTargets::AvilableCoins, "ContinueGameManager.AvilableCoins")();
  // Set, not added: the hook's figure replaces the stored balance, unlike the menu's AddInt.
  PlayerPrefs::SetInt(Consts::Money, coins);
  // The casts drop the fraction, so a timer at 42.9 carries over as 42. This must come before the
  // restart.
  testmovecar::SetTimer(static_cast<int>(timer1), static_cast<int>(timer2));
  AdRewardTargets::Connected(AdRewardTargets::Restart_Button, "ContinueGameManager.Restart_Button")();
}

// Every screen family drawn in English and in Arabic, each held against its
// reference picture (tests/data/golden/SCREEN_en.png, SCREEN_ar.png).
#include <string>
#include <vector>

#include "LanguageGolden.h"
#include "menus/MenuGame.h"
#include "runflow/RunFlowGame.h"

namespace languages_test {
namespace {

using menus_test::MenuGame;

// A returning player; the menu's overlay tapped away before the screen's own steps.
const std::vector<std::string> kReturning = {"BounsView=int:2", "NewGUSTName=string:GUEST-424242",
                                             "MoneySocre1=int:1250", "HighScoreValue=int:640",
                                             "FirstTimePlaying_Splash=string:false"};

// Where none of our servers listens (the discard service's port): the
// screens show what they show while offline.
constexpr const char* kNoRoomService = "127.0.0.1:9";
constexpr const char* kNoBackend = "http://127.0.0.1:9";

struct MenuScreen {
  const char* name;
  const char* scene;
  const char* script;  // after which every slide has come to rest
  double seconds;
};

class ScreensGoldenTest : public GoldenScreenTest {};

TEST_F(ScreensGoldenTest, MenuScreensInBothLanguages) {
  const MenuScreen screens[] = {
      {"main_menu", "MainMenu", R"([{"at":0.1,"click":"SplashComponents"}])", 1.0},
      {"settings", "MainMenu", R"([{"at":0.1,"click":"SplashComponents"},{"at":0.5,"click":"Settings_Btn"}])", 1.4},
      {"store", "MainMenu", R"([{"at":0.1,"click":"SplashComponents"},{"at":0.5,"click":"CarShop_Btn"}])", 1.6},
      {"coin_packs", "MainMenu",
       R"([{"at":0.1,"click":"SplashComponents"},{"at":0.5,"click":"CarShop_Btn"},{"at":1.4,"click":"CoinsTab_Btn"}])",
       2.2},
      {"leaderboard", "MainMenu", R"([{"at":0.1,"click":"SplashComponents"},{"at":0.5,"click":"Leaderboard_Btn"}])",
       1.6},
      {"promo_code", "MainMenu", R"([{"at":0.1,"click":"SplashComponents"},{"at":0.5,"click":"Promocode_Btn"}])",
       1.6},
      {"start", "Start", "[]", 1.0},
      {"social_example", "UnnyNet_Example", "[]", 0.5},
      {"social_screen", "UnnyNet_Example", R"([{"at":0.2,"click":"OpenSocial_Btn"}])", 1.0},
      // While they wait for the room service (which no one answers here).
      {"lobby_random", "PhotonRandom_GameScene", "[]", 1.5},
      {"lobby_friend", "PhotonFriend_GameScene", "[]", 1.5},
      {"waiting_room", "WaitingScene", "[]", 1.5},
      {"race", "MultiplayerScene", "[]", 1.5},
  };
  for (const MenuScreen& screen : screens) {
    for (const Language& language : kLanguages) {
      const std::string name = std::string(screen.name) + "_" + language.suffix;
      SCOPED_TRACE(name);
      TempDir dir;
      std::vector<std::string> prefs = kReturning;
      prefs.push_back(language.pref);
      MenuGame game(dir, {.scene = screen.scene, .prefs = prefs, .settings = {{"rooms.address", kNoRoomService}, {"backend.url", kNoBackend}}});
      OpenWindow();
      game.Play(screen.script, screen.seconds);
      ExpectMatchesReference(name);
      CloseWindow();
    }
  }
}

struct RunScreen {
  const char* name;
  float crashAt;       // seconds into the run; the cue keeps the road empty
  const char* script;  // played once the run has driven a second
  double seconds;
};

TEST_F(ScreensGoldenTest, RunScreensInBothLanguages) {
  const RunScreen screens[] = {
      {"run", 100, "[]", 0.5},
      {"pause", 100, R"([{"click":"PauseButton"}])", 1.0},
      {"continue", 1.2f, R"([{"when":"ContinueFree_Btn","wait":1.0,"stop":true}])", 4},
      {"game_over", 1.2f, R"([{"when":"ShowGameOver_Btn","click":"ShowGameOver_Btn"},{"wait":1.5,"stop":true}])", 6},
  };
  for (const RunScreen& screen : screens) {
    for (const Language& language : kLanguages) {
      const std::string name = std::string(screen.name) + "_" + language.suffix;
      SCOPED_TRACE(name);
      runflow_test::RunFlowGame game({.prefs = {language.pref, "FirstTimePlaying_GamePlay=string:false"},
                                      .cue = {.crashAt = screen.crashAt}});
      OpenWindow();
      game.Play("[]", 1.0);
      game.Play(screen.script, screen.seconds);
      ExpectMatchesReference(name);
      CloseWindow();
    }
  }
}

TEST_F(ScreensGoldenTest, TwoPlayerRunInBothLanguages) {
  for (const Language& language : kLanguages) {
    const std::string name = std::string("two_players_") + language.suffix;
    SCOPED_TRACE(name);
    TempDir dir;
    MenuGame game(dir, {.scene = "BluetoothNormalMode", .prefs = {language.pref}});
    OpenWindow();
    game.Play(R"([{"at":1.0,"click":"PauseButton"}])", 1.6);
    ExpectMatchesReference(name);
    CloseWindow();
  }
}

}  // namespace
}  // namespace languages_test

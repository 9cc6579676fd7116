/*
 * Builds the canvas of a two-player race and hands the race the objects it changes later: the
 * distance texts, the pause button and menu, the winner messages and the result panel. Button
 * presses go straight to methods of the race. Labels get their language in two ways: some carry a
 * text key, while the pause menu and the result panel's buttons are written by the run's language
 * manager. Both ways look labels up by path, so the object names given here must match the paths
 * at the end of Build.
 */
#include "scenes/bluetooth/TwoPlayerHud.h"

#include <map>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "localisation/LanguageManager_In_Game.h"
#include "localisation/RunTextKeys.h"
#include "scenes/kit/Localise.h"
#include "scenes/kit/SceneKit.h"
#include "scenes/newgameplay/HudPanels.h"
#include "twoplayer/TwoPlayerRace.h"

namespace scenes::two_player_hud {

using namespace engine;
using kit::Anchor;
namespace palette = kit::palette;

namespace {

// The English texts; the text tables give both languages.
const std::map<std::string, std::string> kMessages = {
    {"Draw", "DRAW"}, {"Player1Wins", "PLAYER 1 WINS"}, {"Player2Wins", "PLAYER 2 WINS"}};

// The player number is 1 or 2: it becomes part of the object names, and less one it picks the
// colour. The sign of x follows the anchor: 40 moves in from the left edge, -40 from the right.
Text* DistancePanel(GameObject& canvas, int player, Anchor anchor, float x) {
  const std::string name = "Player" + std::to_string(player);
  GameObject* panel = kit::Panel(name + "Panel", canvas, anchor, {x, -40}, {360, 150}, palette::kPanel);
  // The panel only shows a number, so it leaves touches alone; fingers on this half steer a car.
  panel->GetComponent<Image>()->raycastTarget = false;
  kit::Label(name + "Caption", *panel, "PLAYER " + std::to_string(player), 36, Anchor::Top(), {0, -10}, {340, 50},
             kPlayerColours[player - 1]);
  Text* distance = kit::Label(name + "Distance", *panel, "0", 72, Anchor::Top(), {0, -60}, {340, 80});
  distance->bold = true;
  return distance;
}

// One row of the result card, y measured from the card's centre. The caption spans -370 to 50 and
// the number 100 to 360, so they stay apart inside the 900 wide card.
Text* ResultLine(GameObject& card, int player, float y) {
  const std::string name = "Player" + std::to_string(player);
  kit::Label(name + "ResultCaption", card, "PLAYER " + std::to_string(player), 56, Anchor::Center(), {-160, y},
             {420, 90}, kPlayerColours[player - 1], TextAnchor::MiddleLeft);
  Text* distance = kit::Label(name + "ResultDistance", card, "0", 72, Anchor::Center(), {230, y}, {260, 100});
  distance->bold = true;
  return distance;
}

// Resume, restart and home while the race stands still.
GameObject* PauseMenu(GameObject& canvas, TwoPlayerRace& race) {
  GameObject* menu = run_parts::Card("PauseMenu", canvas, "PAUSED", {900, 800});
  // The buttons go on the inner card, while the outer object is returned so that the menu is
  // switched as a whole.
  GameObject& card = menu->transform.Find("Card")->gameObject();
  // The rows lie 170 apart, which leaves a gap of 30 between buttons 140 high.
  const struct {
    const char* name;
    const char* caption;
    float y;
    Color face;
    void (TwoPlayerRace::*operation)();
  } buttons[] = {{"Resume_Btn", "RESUME", 130, palette::kGo, &TwoPlayerRace::Resume_Button},
                 {"PauseRestart_Btn", "RESTART", -40, palette::kAccent, &TwoPlayerRace::Restart_Button},
                 {"PauseHome_Btn", "HOME", -210, palette::kCalm, &TwoPlayerRace::Home_Button}};
  for (const auto& b : buttons) {
    kit::TextButton(b.name, card, b.caption, Anchor::Center(), {0, b.y}, {700, 140}, b.face)
        ->onClick.AddListener(&race, b.operation);
  }
  return menu;
}

}  // namespace

// Call it once per race: the winner messages are appended, so a second call would add them again.
// The parts must exist before the two language steps at the end, which look them up at once.
void Build(TwoPlayerRace& race) {
  GameObject* canvas = kit::Canvas("TwoPlayerCanvas", 0);
  GameObject* divider = kit::Panel("HalfLine", *canvas, Anchor::Center(), {}, {6, 1920}, {1, 1, 1, 0.18f});
  divider->GetComponent<Image>()->raycastTarget = false;
  race.DistanceTexts = {DistancePanel(*canvas, 1, Anchor::TopLeft(), 40),
                        DistancePanel(*canvas, 2, Anchor::TopRight(), -40)};

  Button* pause = kit::TextButton("PauseButton", *canvas, "II", Anchor::Top(), {0, -40}, {150, 150}, palette::kCalm);
  pause->onClick.AddListener(&race, &TwoPlayerRace::Pause_Button);
  race.PauseButton = &pause->gameObject();
  race.PauseMenu = PauseMenu(*canvas, race);

  GameObject* result = run_parts::Card("ResultPanel", *canvas, "RESULT", {900, 900});
  GameObject& card = result->transform.Find("Card")->gameObject();
  // The messages share one spot, so they start hidden and only one should show at a time. Their
  // order gives the index: 0 for a draw, 1 or 2 for the winning player.
  for (const char* message : {"Draw", "Player1Wins", "Player2Wins"}) {
    Text* label = kit::Label(message, card, kMessages.at(message), 96, Anchor::Top(), {0, -200}, {860, 130},
                             palette::kAccent);
    label->bold = true;
    label->gameObject().SetActive(false);
    race.WinnerMessages.push_back(&label->gameObject());
  }
  kit::Label("DistanceCaption", card, "DISTANCE", 40, Anchor::Center(), {230, 110}, {260, 60}, palette::kAccent);
  race.ResultDistanceTexts = {ResultLine(card, 1, 30), ResultLine(card, 2, -90)};
  Button* restart =
      kit::TextButton("RestartButton", card, "RESTART", Anchor::Center(), {-200, -300}, {360, 140}, palette::kGo);
  restart->onClick.AddListener(&race, &TwoPlayerRace::Restart_Button);
  Button* home = kit::TextButton("HomeButton", card, "HOME", Anchor::Center(), {200, -300}, {360, 140}, palette::kCalm);
  home->onClick.AddListener(&race, &TwoPlayerRace::Home_Button);
  race.ResultPanel = result;
  // A path that no longer matches is logged and skipped, and that label keeps its English text.
  kit::LocaliseLabels(*canvas, {
      {"Player1Panel/Player1Caption", text_keys::Player1},
      {"Player2Panel/Player2Caption", text_keys::Player2},
      {"ResultPanel/Card/Title", text_keys::Result},
      {"ResultPanel/Card/Draw", text_keys::Draw},
      {"ResultPanel/Card/Player1Wins", text_keys::Player1Wins},
      {"ResultPanel/Card/Player2Wins", text_keys::Player2Wins},
      {"ResultPanel/Card/DistanceCaption", text_keys::Distance},
      {"ResultPanel/Card/Player1ResultCaption", text_keys::Player1},
      {"ResultPanel/Card/Player2ResultCaption", text_keys::Player2},
  });
  // The pause menu and the result panel (the race's game over) belong to the
  // run's language manager.
  using M = LanguageManager_In_Game;
  // The last "Text" in a button's path is the caption child that TextButton creates. Labels in
  // this list stay out of the key list above, so that each has one writer.
  kit::AddLanguageManager<M>(*canvas, {
      {&M::PauseMenuTitleText, "PauseMenu/Card/Title"},
      {&M::ResumeButton, "PauseMenu/Card/Resume_Btn/Text"},
      {&M::RestartButton, "PauseMenu/Card/PauseRestart_Btn/Text"},
      {&M::HomeButton, "PauseMenu/Card/PauseHome_Btn/Text"},
      {&M::GameOver_RestartButton, "ResultPanel/Card/RestartButton/Text"},
      {&M::GameOver_HomeButton, "ResultPanel/Card/HomeButton/Text"},
  });
}

}  // namespace scenes::two_player_hud

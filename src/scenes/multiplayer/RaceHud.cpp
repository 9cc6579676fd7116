/*
 * Lays out everything on the race's canvas and stores pointers to the pieces in the holder and the
 * three managers, which reach the screen through those fields. Build is the entry point; the
 * helpers above it each make one piece and return the object or text that needs wiring. Object
 * names are part of the contract: the cards, the captions to be localised and the canvas itself
 * are found by name or path. The four objects in Parts must exist before Build runs, and the
 * translated labels come last, when all paths can be found.
 */
#include "scenes/multiplayer/RaceHud.h"

#include <string>

#include "localisation/RunTextKeys.h"
#include "menus/CarGameObjectHolder.h"
#include "online/Photon_ButtonManager.h"
#include "online/Photon_SceneManager.h"
#include "online/Photon_ScoreManager.h"
#include "online/SteeringButton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "run/CarRepareometer.h"
#include "run/SpeedometerTest.h"
#include "scenes/kit/Localise.h"
#include "scenes/kit/SceneKit.h"
#include "scenes/newgameplay/HudPanels.h"

namespace scenes::race_hud {

using namespace engine;
using kit::Anchor;
namespace palette = kit::palette;

namespace {

constexpr Color kNeedle{1, 0.36f, 0.2f, 1};

// With raycastTarget off the panel takes no touches, so a tap on a readout reaches whatever lies
// beneath it.
GameObject* Box(const std::string& name, GameObject& parent, Anchor anchor, Vector2 at, Vector2 size) {
  GameObject* box = kit::Panel(name, parent, anchor, at, size, palette::kPanel);
  box->GetComponent<Image>()->raycastTarget = false;
  return box;
}

// The caption gets a name of its own because localisation finds it by path, while the returned
// number is the text that changes during the race.
Text* Figure(const std::string& name, GameObject& box, const std::string& caption, const std::string& captionName) {
  kit::Label(captionName, box, caption, 34, Anchor::Top(), {0, -8}, {300, 46}, palette::kAccent);
  Text* figure = kit::Label(name, box, "0", 66, Anchor::Top(), {0, -56}, {300, 80});
  figure->bold = true;
  return figure;
}

// A dial: a ring and a needle turning about its lower end.
GameObject* Dial(const std::string& name, GameObject& parent, Anchor anchor, Vector2 at, const std::string& caption) {
  GameObject* box = Box(name, parent, anchor, at, {230, 260});
  kit::Picture("Ring", *box, kit::SpritePath("menu", "ring"), Anchor::Center(), {0, 10}, {190, 190})->raycastTarget =
      false;
  GameObject* needle = kit::Panel("Needle", *box, Anchor::Center(), {0, 10}, {12, 85}, kNeedle);
  // Moves the turning point from the needle's middle to its lower end, which then sits on the
  // ring's centre, as both are placed at {0, 10}. The needle is 85 long and the ring's radius is
  // 95, so the tip stays 10 short of the rim.
  needle->GetComponent<RectTransform>()->pivot = {0.5f, 0};
  needle->GetComponent<Image>()->raycastTarget = false;
  kit::Label("Caption", *box, caption, 30, Anchor::Bottom(), {0, 6}, {220, 44}, palette::kAccent);
  // Returns the needle and not the box, so that a component added by the caller turns the needle
  // alone.
  return needle;
}

// Starts inactive, so the returned pointer is the handle for showing it later.
Image* Alert(const std::string& name, GameObject& parent, const std::string& picture, Vector2 at) {
  Image* alert = kit::Picture(name, parent, kit::SpritePath("items", picture), Anchor::Center(), at, {40, 40});
  alert->raycastTarget = false;
  alert->gameObject().SetActive(false);
  return alert;
}

void EnergyMeter(GameObject& display, Photon_SceneManager& scene) {
  GameObject* box = Box("EnergyPanel", display, Anchor::TopLeft(), {40, -210}, {360, 120});
  kit::Label("EnergyCaption", *box, "ENERGY", 34, Anchor::Top(), {0, -6}, {340, 44}, palette::kAccent);
  Image* ring = kit::Panel("EnergyCycle", *box, Anchor::Bottom(), {0, 18}, {320, 44}, {1, 1, 1, 0.35f})
                    ->GetComponent<Image>();
  // Stretched over its frame with 8 taken off each dimension: in a frame of 320 by 44 the bar is
  // 312 by 36, which leaves a border of 4 on every side.
  Image* bar = kit::Panel("EnergyBar", ring->gameObject(), Anchor::Stretch(), {}, {-8, -8}, palette::kGo)->GetComponent<Image>();
  // The fill amount only shows on an image of the Filled type; 1 is a full meter, and lower values
  // cut the bar off horizontally.
  bar->type = Image::Type::Filled;
  bar->fillMethod = Image::FillMethod::Horizontal;
  bar->SetFillAmount(1);
  scene.NewEnergyCycle = ring;
  scene.NewEnergyMeaterCell = bar;
}

// One flag decides the sign on the button, the bottom corner it is fixed to, the direction of its
// 40 unit inset and the way it steers, so the two buttons mirror each other.
GameObject* SteeringButtonAt(const std::string& name, GameObject& canvas, bool right) {
  Button* button = kit::TextButton(name, canvas, right ? ">" : "<", {{right ? 1.0f : 0.0f, 0}, {right ? 1.0f : 0.0f, 0},
                                                                      {right ? 1.0f : 0.0f, 0}},
                                   {right ? -40.0f : 40.0f, 60}, {300, 300}, {1, 1, 1, 0.25f});
  // No click listener is attached; steering is left to this component, which knows its side from
  // the flag.
  button->gameObject().AddComponent<SteeringButton>()->right = right;
  return &button->gameObject();
}

GameObject* PauseMenu(GameObject& canvas, Photon_ButtonManager& buttons) {
  GameObject* menu = run_parts::Card("PauseMenu", canvas, "PAUSED", {900, 980});
  // Card returns the outer object, and the visible contents belong on its child named "Card"; the
  // localisation paths in Build include that step too.
  GameObject& card = menu->transform.Find("Card")->gameObject();
  const struct {
    const char* name;
    const char* caption;
    float y;
    Color face;
    // A pointer to a member function lets one loop wire all four buttons. A new row needs a
    // Photon_ButtonManager method that takes nothing and returns nothing.
    void (Photon_ButtonManager::*operation)();
  } rows[] = {{"Resume_Btn", "RESUME", 190, palette::kGo, &Photon_ButtonManager::Resume_Button},
              {"PauseRestart_Btn", "RESTART", 20, palette::kAccent, &Photon_ButtonManager::Restart_Button},
              {"PauseHome_Btn", "HOME", -150, palette::kCalm, &Photon_ButtonManager::Home_Button},
              {"Exit_Btn", "EXIT", -320, palette::kStop, &Photon_ButtonManager::Exit_Button}};
  // The rows are 170 apart and the buttons 140 high, which leaves gaps of 30.
  for (const auto& row : rows) {
    kit::TextButton(row.name, card, row.caption, Anchor::Center(), {0, row.y}, {700, 140}, row.face)
        ->onClick.AddListener(&buttons, row.operation);
  }
  return menu;
}

// The caption's name is the value's name with "Caption" added, and both GameOverPanel and the
// localisation list rely on that. The caption spans x -410 to 30 and the value 100 to 400, so they
// do not meet and both fit a card 900 wide.
Text* ScoreLine(GameObject& card, const std::string& name, const std::string& caption, float y) {
  kit::Label(name + "Caption", card, caption, 48, Anchor::Center(), {-190, y}, {440, 80}, palette::kMuted,
             TextAnchor::MiddleLeft);
  Text* value = kit::Label(name, card, "0", 60, Anchor::Center(), {250, y}, {300, 80});
  value->bold = true;
  return value;
}

GameObject* GameOverPanel(GameObject& canvas, Photon_ScoreManager& score, Photon_ButtonManager& buttons) {
  GameObject* panel = run_parts::Card("GameOverPanel", canvas, "GAME OVER", {900, 1200});
  GameObject& card = panel->transform.Find("Card")->gameObject();
  score.GameOverText = kit::Label("GameOverText", card, "", 80, Anchor::Center(), {0, 330}, {860, 120}, palette::kAccent);
  score.GameOverText->bold = true;
  // The result line is empty and hidden at first, so the panel can be shown without it until there
  // is a result to tell.
  score.GameOverText->gameObject().SetActive(false);
  score.CurrentScoreText = ScoreLine(card, "CurrentScoreText", "SCORE", 180);
  score.Photon_CurrentScoreText = ScoreLine(card, "Photon_CurrentScoreText", "", 80);
  // The other player's caption is itself a field of the score manager, so it can be rewritten with
  // a name. It is left out of the localisation list, and the text set below stands until then.
  score.Photon_PlayerName = card.transform.Find("Photon_CurrentScoreTextCaption")->gameObject().GetComponent<Text>();
  score.Photon_PlayerName->text = "Player 2 Score";
  score.HighScore_DistanceText = ScoreLine(card, "HighScore_DistanceText", "BEST", -20);
  score.AvilableMoneyScoreText = ScoreLine(card, "AvilableMoneyScoreText", "COINS", -120);
  kit::TextButton("GameOverRestart_Btn", card, "RESTART", Anchor::Center(), {-200, -400}, {360, 140}, palette::kGo)
      ->onClick.AddListener(&buttons, &Photon_ButtonManager::Restart_Button);
  kit::TextButton("GameOverHome_Btn", card, "HOME", Anchor::Center(), {200, -400}, {360, 140}, palette::kCalm)
      ->onClick.AddListener(&buttons, &Photon_ButtonManager::Home_Button);
  return panel;
}

}  // namespace

// All four pointers are used without a check, so none may be null.
void Build(const Parts& parts) {
  GameObject* canvas = kit::Canvas("GameCanvas", 0);
  // Holds the readouts only. The pause and steering buttons and both panels hang directly on the
  // canvas, so hiding this object leaves them as they are.
  GameObject* display = GameObject::Create("InRunDisplay", &canvas->transform);
  kit::Rect(*display, Anchor::Stretch(), {}, {});

  GameObject* distance = Box("DistancePanel", *display, Anchor::TopLeft(), {40, -40}, {360, 150});
  parts.score->GameView_CurrentScore = Figure("DistanceText", *distance, "DISTANCE", "DistanceCaption");
  GameObject* money = Box("CoinsPanel", *display, Anchor::TopRight(), {-40, -40}, {300, 150});
  parts.score->InScreen_CurrentAmountOfMoney = Figure("CoinsText", *money, "COINS", "CoinsCaption");
  EnergyMeter(*display, *parts.scene);
  parts.scene->AlertEnergyImage = Alert("AlertEnergy", *display, "energy_can", {-300, 300});
  parts.scene->AlertFixCarImage = Alert("AlertFixCar", *display, "repair_kit", {300, 300});
  Dial("SpeedDial", *display, Anchor::TopRight(), {-40, -210}, "SPEED")->AddComponent<SpeedometerTest>();
  // Placed 280 below the speed dial; with boxes 260 high that leaves a gap of 20.
  Dial("DamageDial", *display, Anchor::TopRight(), {-40, -490}, "DAMAGE")->AddComponent<CarRepareometer>();

  // Where the waiting room, which lives on into the race, tells of a
  // player who left.
  Text* leftNotice = kit::Label("OtherPlayerLeft", *display, "", 44, Anchor::Center(), {0, 500}, {1000, 80},
                          palette::kAccent);
  // The tag is the link to this label, since no field in Parts keeps a pointer to it.
  leftNotice->gameObject().SetTag("OtherPlayerLeft");

  Button* pause = kit::TextButton("PauseButton", *canvas, "II", Anchor::Top(), {0, -40}, {150, 150}, palette::kCalm);
  pause->onClick.AddListener(parts.buttons, &Photon_ButtonManager::Pause_Button);
  GameObject* right = SteeringButtonAt("MoveCarRight", *canvas, true);
  GameObject* left = SteeringButtonAt("MoveCarLeft", *canvas, false);

  Photon_ButtonManager& buttons = *parts.buttons;
  buttons.PauseButton = &pause->gameObject();
  buttons.MoveCarRight = right;
  buttons.MoveCarLeft = left;
  buttons.Showen_counterGame = display;
  buttons.PauseMenu = PauseMenu(*canvas, buttons);

  // The holder gets the same display and buttons as the button manager, so a change made through
  // one is seen by the other.
  CarGameObjectHolder& holder = *parts.holder;
  holder.GameShowenCounter = display;
  holder.PauseButton = &pause->gameObject();
  holder.ButtonLeft = left;
  holder.ButtonRight = right;
  holder.GameOverPanel = GameOverPanel(*canvas, *parts.score, buttons);

  // Runs after every piece is built because the paths start at the canvas and must lead to
  // existing labels. Renaming an object above means changing its path here.
  kit::LocaliseLabels(*canvas, {
      {"InRunDisplay/DistancePanel/DistanceCaption", text_keys::Distance},
      {"InRunDisplay/CoinsPanel/CoinsCaption", text_keys::Coins},
      {"InRunDisplay/EnergyPanel/EnergyCaption", text_keys::RaceEnergy},
      {"InRunDisplay/SpeedDial/Caption", text_keys::RaceSpeed},
      {"InRunDisplay/DamageDial/Caption", text_keys::RaceDamage},
      {"PauseMenu/Card/Title", text_keys::PauseTitle},
      {"PauseMenu/Card/Resume_Btn/Text", text_keys::Resume},
      {"PauseMenu/Card/PauseRestart_Btn/Text", text_keys::Restart},
      {"PauseMenu/Card/PauseHome_Btn/Text", text_keys::Home},
      {"PauseMenu/Card/Exit_Btn/Text", text_keys::RaceExit},
      {"GameOverPanel/Card/Title", text_keys::GameOverTitle},
      {"GameOverPanel/Card/CurrentScoreTextCaption", text_keys::Score},
      {"GameOverPanel/Card/HighScore_DistanceTextCaption", text_keys::Best},
      {"GameOverPanel/Card/AvilableMoneyScoreTextCaption", text_keys::Coins},
      {"GameOverPanel/Card/GameOverRestart_Btn/Text", text_keys::Restart},
      {"GameOverPanel/Card/GameOverHome_Btn/Text", text_keys::Home},
  });
}

}  // namespace scenes::race_hud

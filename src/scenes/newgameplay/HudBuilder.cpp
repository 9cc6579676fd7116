// What the player sees over the road: distance and coins while driving, the
// pause button and the first-run hint, the pause menu, the continue and
// game-over panels the car opens when it stops, and the toast template.
#include "runflow/ButtonManager.h"
#include "run/ScoreManager.h"
#include "run/testmovecar.h"
#include "scenes/kit/SceneKit.h"
#include "scenes/newgameplay/HudPanels.h"
#include "scenes/newgameplay/RunSceneParts.h"

namespace scenes::run_parts {

using namespace engine;
using kit::Anchor;
namespace palette = kit::palette;

// The frame of every full-screen card: a shade over the whole canvas with the card on it. Callers
// reach the inside by the names Card and Title, so those names are fixed. The heading is 40
// narrower than the card, 860 on one of 900. The result is the shade, already hidden; showing it
// shows everything on it.
GameObject* Card(const std::string& name, GameObject& canvas, const std::string& title, Vector2 size) {
  GameObject* panel = kit::Panel(name, canvas, Anchor::Stretch(), {}, {}, palette::kShade);
  GameObject* card = kit::Panel("Card", *panel, Anchor::Center(), {0, 80}, size, palette::kPanel);
  Text* heading = kit::Label("Title", *card, title, 96, Anchor::Top(), {0, -40}, {size.x - 40, 140}, palette::kAccent);
  heading->bold = true;
  panel->SetActive(false);
  return panel;
}

// Builds the canvas, then the two managers, then the panels that need them. The returned Hud
// passes on the parts that whoever builds the car has to connect.
Hud BuildHud() {
  Hud hud;
  GameObject* canvas = kit::Canvas("GameCanvas", 0);

  GameObject* display = GameObject::Create("InRunDisplay", &canvas->transform);
  kit::Rect(*display, Anchor::Stretch(), {}, {});
  GameObject* distance = kit::Panel("DistancePanel", *display, Anchor::TopLeft(), {40, -40}, {360, 150},
                                    palette::kPanel);
  // The panel only shows numbers, so it lets touches through to what lies under it.
  distance->GetComponent<Image>()->raycastTarget = false;
  kit::Label("DistanceCaption", *distance, "DISTANCE", 36, Anchor::Top(), {0, -10}, {340, 50}, palette::kAccent);
  Text* distanceText = kit::Label("DistanceText", *distance, "0", 72, Anchor::Top(), {0, -60}, {340, 80});
  distanceText->bold = true;

  GameObject* coins = kit::Panel("CoinsPanel", *display, Anchor::TopRight(), {-40, -40}, {300, 150}, palette::kPanel);
  coins->GetComponent<Image>()->raycastTarget = false;
  kit::Picture("CoinIcon", *coins, kit::SpritePath("items", "coin"), Anchor::Center(), {-80, 0}, {90, 90});
  Text* coinsText = kit::Label("CoinsText", *coins, "0", 72, Anchor::Center(), {50, 0}, {180, 100});
  coinsText->bold = true;

  // Shown once, in the first run after installation.
  Text* hint = kit::Label("TapToMove", *canvas, "TAP TO MOVE", 84, Anchor::Center(), {0, -420}, {900, 140},
                          palette::kAccent);
  hint->bold = true;

  Button* pause = kit::TextButton("PauseButton", *canvas, "II", Anchor::Top(), {0, -40}, {150, 150}, palette::kCalm);

  // The managers live on objects of their own and not on the canvas, so hiding a part of the
  // screen does not switch them off.
  auto* buttons = GameObject::Create("RunButtons")->AddComponent<ButtonManager>();
  buttons->PauseButton = &pause->gameObject();
  buttons->Showen_counterGame = display;
  buttons->TapToMove = &hint->gameObject();
  pause->onClick.AddListener(buttons, &ButtonManager::Pause_Button);

  auto* score = GameObject::Create("ScoreManager")->AddComponent<ScoreManager>();
  score->GameView_CurrentScore = distanceText;
  score->InScreen_CurrentAmountOfMoney = coinsText;

  // The game-over panel comes first because the continue panel keeps a pointer to it. The coins
  // panel is handed over as the money icon, so the offer can act on the balance shown while
  // driving.
  GameObject* gameOver = BuildGameOverPanel(*canvas, *score, *buttons);
  GameObject* continuePanel = BuildContinuePanel(*canvas, *gameOver, *coins);
  BuildPauseMenu(*canvas, *buttons);
  BuildMessageTemplate();

  hud.pauseButton = &pause->gameObject();
  hud.inRunDisplay = display;
  hud.continuePanel = continuePanel;
  hud.gameOverPanel = gameOver;
  hud.buttons = buttons;
  return hud;
}

// A separate step because the sounds belong to the car and the buttons to the HUD. The fields are
// read at the moment of the call, so the car must already have its sounds; one set later does not
// reach the buttons.
void ConnectRunSounds(const Hud& hud, const testmovecar& car) {
  hud.buttons->CarBackGround_Engin = car.CarEngineBackSound;
  hud.buttons->CarBackGround_music = car.CarMusicBackSound;
  hud.buttons->BackGroundCars_music = car.OtherCarsBackgroundMusic;
}

}  // namespace scenes::run_parts

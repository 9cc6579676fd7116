// What the player sees over the road: distance and coins while driving, the
// pause button, and the continue and game-over panels the car opens when it
// stops (their buttons come with the run's flow screens).
#include "run/ScoreManager.h"
#include "scenes/kit/SceneKit.h"
#include "scenes/newgameplay/RunSceneParts.h"

namespace scenes::run_parts {

using namespace engine;
using kit::Anchor;
namespace palette = kit::palette;

namespace {

// A caption over a big number, as on the game-over card.
Text* Figure(const std::string& name, GameObject& parent, const std::string& caption, float y) {
  kit::Label(name + "Caption", parent, caption, 44, Anchor::Center(), {0, y + 60}, {700, 60}, palette::kAccent);
  Text* value = kit::Label(name, parent, "0", 96, Anchor::Center(), {0, y - 30}, {700, 120});
  value->bold = true;
  return value;
}

GameObject* Card(const std::string& name, GameObject& canvas, const std::string& title, float height) {
  GameObject* panel = kit::Panel(name, canvas, Anchor::Stretch(), {}, {}, palette::kShade);
  GameObject* card = kit::Panel("Card", *panel, Anchor::Center(), {0, 80}, {900, height}, palette::kPanel);
  Text* heading = kit::Label("Title", *card, title, 96, Anchor::Top(), {0, -40}, {860, 140}, palette::kAccent);
  heading->bold = true;
  panel->SetActive(false);
  return panel;
}

}  // namespace

Hud BuildHud() {
  Hud hud;
  GameObject* canvas = kit::Canvas("GameCanvas", 0);

  GameObject* display = GameObject::Create("InRunDisplay", &canvas->transform);
  kit::Rect(*display, Anchor::Stretch(), {}, {});
  GameObject* distance = kit::Panel("DistancePanel", *display, Anchor::TopLeft(), {40, -40}, {360, 150},
                                    palette::kPanel);
  distance->GetComponent<Image>()->raycastTarget = false;
  kit::Label("DistanceCaption", *distance, "DISTANCE", 36, Anchor::Top(), {0, -10}, {340, 50}, palette::kAccent);
  Text* distanceText = kit::Label("DistanceText", *distance, "0", 72, Anchor::Top(), {0, -60}, {340, 80});
  distanceText->bold = true;

  GameObject* coins = kit::Panel("CoinsPanel", *display, Anchor::TopRight(), {-40, -40}, {300, 150}, palette::kPanel);
  coins->GetComponent<Image>()->raycastTarget = false;
  kit::Picture("CoinIcon", *coins, kit::SpritePath("items", "coin"), Anchor::Center(), {-80, 0}, {90, 90});
  Text* coinsText = kit::Label("CoinsText", *coins, "0", 72, Anchor::Center(), {50, 0}, {180, 100});
  coinsText->bold = true;

  Button* pause = kit::TextButton("PauseButton", *canvas, "II", Anchor::Top(), {0, -40}, {150, 150}, palette::kCalm);
  hud.pauseButton = &pause->gameObject();
  hud.inRunDisplay = display;

  hud.continuePanel = Card("ContinuePanel", *canvas, "CONTINUE?", 900);

  GameObject* gameOver = Card("GameOverPanel", *canvas, "GAME OVER", 1100);
  hud.gameOverPanel = gameOver;

  auto* score = GameObject::Create("ScoreManager")->AddComponent<ScoreManager>();
  score->GameView_CurrentScore = distanceText;
  score->InScreen_CurrentAmountOfMoney = coinsText;
  GameObject& gameOverCard = gameOver->transform.Find("Card")->gameObject();
  score->CurrentScoreText = Figure("ScoreText", gameOverCard, "SCORE", 250);
  score->HighScore_DistanceText = Figure("BestText", gameOverCard, "BEST", 0);
  score->AvilableMoneyScoreText = Figure("MoneyText", gameOverCard, "COINS", -250);
  return hud;
}

}  // namespace scenes::run_parts

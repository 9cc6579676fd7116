// The game-over card: the run's score (twice the distance), the best
// distance and the balance, the selected driver's picture, and the way back
// into a run or to the main menu.
#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "run/ScoreManager.h"
#include "runflow/ButtonManager.h"
#include "monetisation/BannerWhileShown.h"
#include "runflow/OnGameOverPanelActivated.h"
#include "runflow/SelectCharacterInGameOver.h"
#include "scenes/kit/SceneKit.h"
#include "scenes/newgameplay/HudPanels.h"

namespace scenes::run_parts {

using namespace engine;
using kit::Anchor;
namespace palette = kit::palette;

namespace {

constexpr int kDrivers = 8;

// A caption over a big number, in the card's right-hand column.
Text* Figure(const std::string& name, GameObject& card, const std::string& caption, float y) {
  constexpr float kColumnX = 190;
  kit::Label(name + "Caption", card, caption, 44, Anchor::Center(), {kColumnX, y + 60}, {560, 60}, palette::kAccent);
  Text* value = kit::Label(name, card, "0", 96, Anchor::Center(), {kColumnX, y - 30}, {560, 120});
  value->bold = true;
  return value;
}

// The picture stands on the frame's centre; SelectCharacterInGameOver
// places and sizes it per driver in the frame's units.
void DriverPicture(GameObject& card) {
  GameObject* frame = GameObject::Create("DriverFrame", &card.transform);
  kit::Rect(*frame, Anchor::Center(), {-270, -330}, {10, 10});
  frame->transform.localScale = {0.6f, 0.6f, 1};
  Image* picture = kit::Picture("DriverPicture", *frame, kit::SpritePath("drivers", "driver_0"), Anchor::Center(),
                                {-5, 323}, {323, 646});
  auto* select = picture->gameObject().AddComponent<SelectCharacterInGameOver>();
  select->GameOverCharachterSprite = picture;
  for (int i = 0; i < kDrivers; ++i) {
    select->DriverGameOver.push_back(Sprite::Load(kit::SpritePath("drivers", "driver_" + std::to_string(i))));
  }
}

}  // namespace

GameObject* BuildGameOverPanel(GameObject& canvas, ScoreManager& score, ButtonManager& buttons) {
  GameObject* panel = Card("GameOverPanel", canvas, "GAME OVER", {1000, 1300});
  panel->AddComponent<OnGameOverPanelActivated>();
  panel->AddComponent<BannerWhileShown>();
  GameObject& card = panel->transform.Find("Card")->gameObject();

  score.CurrentScoreText = Figure("ScoreText", card, "SCORE", 300);
  score.HighScore_DistanceText = Figure("BestText", card, "BEST", 30);
  score.AvilableMoneyScoreText = Figure("MoneyText", card, "COINS", -240);
  DriverPicture(card);

  Button* restart = kit::TextButton("GameOverRestart_Btn", card, "RESTART", Anchor::Center(), {-230, -520},
                                    {420, 150}, palette::kGo);
  restart->onClick.AddListener(&buttons, &ButtonManager::Restart_Button);
  Button* home = kit::TextButton("GameOverHome_Btn", card, "HOME", Anchor::Center(), {230, -520}, {420, 150},
                                 palette::kCalm);
  home->onClick.AddListener(&buttons, &ButtonManager::Home_Button);
  return panel;
}

}  // namespace scenes::run_parts

// The continue offer: the free continue (first time only) or the paid offer
// of coins or a video with the player's balance, and the ways to decline.
#include "runflow/ContinueGameManager.h"
#include "scenes/kit/SceneKit.h"
#include "scenes/newgameplay/HudPanels.h"

namespace scenes::run_parts {

using namespace engine;
using kit::Anchor;
namespace palette = kit::palette;

namespace {
constexpr Vector2 kWideButton{700, 150};
}  // namespace

// Both the game-over panel and the money icon must be built first, since the offer keeps pointers
// to them. The panel comes back hidden.
GameObject* BuildContinuePanel(GameObject& canvas, GameObject& gameOverPanel, GameObject& moneyIcon) {
  GameObject* panel = Card("ContinuePanel", canvas, "CONTINUE?", {900, 1000});
  GameObject& card = panel->transform.Find("Card")->gameObject();
  auto* offer = panel->AddComponent<ContinueGameManager>();

  Button* free = kit::TextButton("ContinueFree_Btn", card, "CONTINUE FREE", Anchor::Center(), {0, 150}, {700, 200},
                                 palette::kGo);
  free->onClick.AddListener(offer, &ContinueGameManager::ContFree);

  // One parent for the balance, the coin button and the video button, so the paid offer is
  // switched as a whole. The coin button spans 25 to 175 and the free button 50 to 250, so the two
  // offers overlap and must not be shown together.
  GameObject* paid = GameObject::Create("PaidOffer", &card.transform);
  kit::Rect(*paid, Anchor::Stretch(), {}, {});
  kit::Picture("WalletIcon", *paid, kit::SpritePath("items", "coin"), Anchor::Center(), {-110, 250}, {90, 90});
  Text* wallet = kit::Label("WalletText", *paid, "0", 72, Anchor::Center(), {60, 250}, {260, 100});
  wallet->bold = true;
  // The price is read from the manager, so the button names the amount it holds: 100 gives PAY 100
  // COINS. The text is made once and does not follow a later change.
  const std::string price = "PAY " + std::to_string(offer->AmountCoins) + " COINS";
  Button* coins = kit::TextButton("ContinueByCoins_Btn", *paid, price, Anchor::Center(), {0, 100},
                                  kWideButton, palette::kAccent);
  coins->onClick.AddListener(offer, &ContinueGameManager::ContByCoins);
  Button* video = kit::TextButton("ContinueVideo_Btn", *paid, "WATCH A VIDEO", Anchor::Center(), {0, -70},
                                  kWideButton, palette::kCalm);
  video->onClick.AddListener(offer, &ContinueGameManager::ContByADS);

  // The two ways out hang on the card, outside the paid group, and so stay in place whichever
  // offer is shown.
  Button* decline = kit::TextButton("NoThanks_Btn", card, "NO THANKS", Anchor::Center(), {0, -250}, {700, 130},
                                    palette::kStop);
  decline->onClick.AddListener(offer, &ContinueGameManager::NoThanks);
  Button* score = kit::TextButton("ShowGameOver_Btn", card, "SEE SCORE", Anchor::Center(), {0, -400}, {460, 100},
                                  palette::kShade);
  score->onClick.AddListener(offer, &ContinueGameManager::ShowGameOver);

  offer->AvilableCoinText = wallet;
  offer->AdsBtn = video;
  offer->CurrentMoneyIcon = &moneyIcon;
  offer->GameOverPanel = &gameOverPanel;
  // Despite the field's name this is the whole paid group and not just the coin button.
  offer->ContinueByCoins_Btn = paid;
  offer->ContinueFree_Btn = &free->gameObject();
  return panel;
}

}  // namespace scenes::run_parts

// The garage's coin tab: the rewarded video worth 8 coins, and the two
// places the coin packs and the ad removal fill ("CoinPacks", four buttons
// stacked from the top, and "AdRemoval", one button).
#include "scenes/mainmenu/GarageParts.h"

namespace scenes::menu_parts::garage {

using namespace engine;
using kit::Anchor;
namespace palette = kit::palette;

namespace {

Text* OfferLine(const std::string& name, GameObject& card, const std::string& text, float y, float height) {
  Text* line = kit::Label(name, card, text, 48, Anchor::Center(), {70, y}, {560, height}, Color::white());
  line->bold = true;
  line->wrap = true;
  line->bestFit = true;
  line->minSize = 26;
  return line;
}

}  // namespace

void BuildCoinPage(GameObject& shop, CarStoreButtons& tabs) {
  RectTransform* panel = TabPanel("CoinPanel", shop);
  GameObject* card = kit::Panel("VideoOffer", panel->gameObject(), Anchor::Center(), {0, 250}, {960, 300},
                                palette::kPanel);
  card->GetComponent<Image>()->raycastTarget = false;
  kit::Picture("VideoIcon", *card, ArtPath("icon_video"), Anchor::Center(), {-340, 20}, {200, 200});
  tabs.WatchAdsVideo_EN = OfferLine("WatchAdsVideo_EN", *card, "WATCH A VIDEO FOR 8 COINS!", 60, 130);
  tabs.AR_WatchAdsVideo = {OfferLine("WatchAdsVideo_AR1", *card, "", 90, 70),
                           OfferLine("WatchAdsVideo_AR2", *card, "", 25, 70)};
  Button* watch = kit::ArtButton("WatchVideo_Btn", *card, "WATCH", Anchor::Center(), {200, -80}, {340, 110},
                                 palette::kGo);
  Bind(watch, tabs, &CarStoreButtons::ShowAdsBtn);
  tabs.AdsButton = watch;

  GameObject* packs = GameObject::Create("CoinPacks", &panel->gameObject().transform);
  kit::Rect(*packs, Anchor::Center(), {0, -130}, {960, 420});
  GameObject* adRemoval = GameObject::Create("AdRemoval", &panel->gameObject().transform);
  kit::Rect(*adRemoval, Anchor::Center(), {0, -430}, {960, 140});
  tabs.CoinPanel = panel;
}

}  // namespace scenes::menu_parts::garage

// The garage's coin tab: the rewarded video worth 8 coins above the coin
// packs and the ad removal (CoinPacksBuilder.cpp).
#include "scenes/mainmenu/GarageParts.h"

namespace scenes::menu_parts::garage {

using namespace engine;
using kit::Anchor;
namespace palette = kit::palette;

namespace {

// Text too long for the 560 pixel box wraps, and then shrinks from size 48 down to 26 at the
// least.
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
  GameObject* card = kit::Panel("VideoOffer", panel->gameObject(), Anchor::Center(), {0, 340}, {960, 230},
                                palette::kPanel);
  card->GetComponent<Image>()->raycastTarget = false;
  kit::Picture("VideoIcon", *card, ArtPath("icon_video"), Anchor::Center(), {-360, 0}, {170, 170});
  // The single line spans y from -5 to 105. The AR pair, at 75 and 22 with height 56, spans -6 to
  // 103, so both versions use the same area; the pair starts empty.
  tabs.WatchAdsVideo_EN = OfferLine("WatchAdsVideo_EN", *card, "WATCH A VIDEO FOR 8 COINS!", 50, 110);
  tabs.AR_WatchAdsVideo = {OfferLine("WatchAdsVideo_AR1", *card, "", 75, 56),
                           OfferLine("WatchAdsVideo_AR2", *card, "", 22, 56)};
  Button* watch = kit::ArtButton("WatchVideo_Btn", *card, "WATCH", Anchor::Center(), {200, -58}, {320, 96},
                                 palette::kGo);
  Bind(watch, tabs, &CarStoreButtons::ShowAdsBtn);
  tabs.AdsButton = watch;

  // The first row of packs tops out at -150 + 250 + 125 = 225, level with the card's lower edge at
  // 340 - 115 = 225, so moving either one needs the other checked.
  BuildCoinPacks(panel->gameObject(), {0, -150});
  tabs.CoinPanel = panel;
}

}  // namespace scenes::menu_parts::garage

// The coin tab's coin packs and ad removal: four pack buttons, each with
// its coins and its store price, the ad-removal button and, where the
// store restores purchases (Apple phones, desktops), the restore button.
// One group ("CoinPacks") carrying IAPManager2, so it moves as a whole.
#include "localisation/MenuTextKeys.h"
#include "monetisation/IAPManager2.h"
#include "platform/app/Application.h"
#include "scenes/kit/Localise.h"
#include "scenes/mainmenu/MenuParts.h"

namespace scenes::menu_parts {

using namespace engine;
using kit::Anchor;
namespace palette = kit::palette;

namespace {

// Builds the button for one pack and registers its price label with the store. `pack` counts from
// 0 while the object name counts from 1, so pack 0 becomes CoinPack1_Btn. The coin amount and the
// price are read with `.at`, so an index beyond the store's lists fails there.
Button* PackButton(GameObject& group, IAPManager2& store, int pack, Vector2 at) {
  const std::string name = "CoinPack" + std::to_string(pack + 1) + "_Btn";
  Button* button = kit::ArtButton(name, group, "", Anchor::Center(), at, {420, 250}, palette::kCalm);
  GameObject& face = button->gameObject();
  kit::Picture("Coin", face, kit::SpritePath("items", "coin"), Anchor::Center(), {-130, 40}, {80, 80});
  Text* coins = kit::Label("Coins", face, std::to_string(IAPManager2::CoinsOf(store.ProductIDConsumables_Coins.at(
                                              static_cast<size_t>(pack)))),
                           60, Anchor::Center(), {50, 40}, {260, 90}, palette::kAccent, TextAnchor::MiddleLeft);
  coins->bold = true;
  kit::Label("Caption", face, "COINS", 36, Anchor::Center(), {50, -5}, {260, 50}, Color::white(),
             TextAnchor::MiddleLeft);
  Text* price = kit::Label("Price", face, store.Prices.at(static_cast<size_t>(pack)), 48, Anchor::Center(), {0, -75},
                           {380, 70}, Color::white());
  price->bold = true;
  // Labels are appended in call order, so entry i belongs to pack i only while the packs are built
  // from 0 upwards into an empty list.
  store.PriceTexts.push_back(price);
  Ref<IAPManager2> target(&store);
  // The listener holds a Ref and tests it on each tap, so a tap after the store component is gone
  // does nothing.
  button->onClick.AddListener([target, pack] {
    if (target) target->ProceesIAP(pack);
  });
  return button;
}

}  // namespace

void BuildCoinPacks(GameObject& tab, Vector2 at) {
  GameObject* group = GameObject::Create("CoinPacks", &tab.transform);
  kit::Rect(*group, Anchor::Center(), at, {900, 800});
  auto* store = group->AddComponent<IAPManager2>();
  for (int pack = 0; pack < 4; ++pack) {
    // Two columns by two rows: pack 0 lands at (-220, 250), pack 1 at (220, 250), pack 2 at (-220,
    // -20) and pack 3 at (220, -20). Buttons of 420 by 250 leave 20 pixels between columns and
    // between rows.
    const Vector2 slot{pack % 2 == 0 ? -220.0f : 220.0f, pack < 2 ? 250.0f : -20.0f};
    PackButton(*group, *store, pack, slot);
  }
  Bind(kit::ArtButton("AdFree_Btn", *group, "REMOVE ADS", Anchor::Center(), {0, -240}, {860, 140}, palette::kGo),
       *store, &IAPManager2::BuyAdFree);
  const RuntimePlatform platform = Application::platform();
  if (platform == RuntimePlatform::IPhonePlayer || platform == RuntimePlatform::LinuxPlayer) {
    Bind(kit::ArtButton("Restore_Btn", *group, "RESTORE PURCHASES", Anchor::Center(), {0, -390}, {860, 110},
                        palette::kPanel),
         *store, &IAPManager2::Restore);
    // Stays inside the branch because the path names a button that exists only on these platforms.
    kit::LocaliseLabels(*group, {{"Restore_Btn/Text", text_keys::RestorePurchases}});
  }
}

}  // namespace scenes::menu_parts

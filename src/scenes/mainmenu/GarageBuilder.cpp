// The garage's shell: the coin balance, the three tabs, the name line that
// the pickers fill, the store's messages, the buy and select buttons and the
// way back. The pages themselves come from the page builders.
#include "menus/CarStoreButtons.h"
#include "scenes/mainmenu/GarageParts.h"

namespace scenes::menu_parts {

using namespace engine;
using kit::Anchor;
namespace palette = kit::palette;

namespace garage {

std::string ArtPath(const std::string& name) { return kit::SpritePath("garage", name); }

// The page is created parked at kParkedX, the same constant CarStoreButtons owns, so the builder
// and the sliding code agree on the resting place. No page is brought to x = 0 here.
RectTransform* TabPanel(const std::string& name, GameObject& shop) {
  GameObject* panel = GameObject::Create(name, &shop.transform);
  return kit::Rect(*panel, Anchor::Center(), {CarStoreButtons::kParkedX, 0}, {1080, 1100});
}

// The picture is itself the surface that is tapped, so its raycastTarget is switched on and the
// Button goes on the same object.
Button* PictureButton(const std::string& name, GameObject& parent, const std::string& art, Vector2 position,
                      Vector2 size) {
  Image* face = kit::Picture(name, parent, ArtPath(art), Anchor::Center(), position, size);
  face->raycastTarget = true;
  return face->gameObject().AddComponent<Button>();
}

namespace {

constexpr float kTabY = 530;

// A tab: its two looks (at rest, active) behind an icon and a caption.
std::vector<Ref<GameObject>> Tab(const std::string& name, GameObject& shop, const std::string& caption,
                                 const std::string& icon, float x, CarStoreButtons& tabs,
                                 void (CarStoreButtons::*show)()) {
  // The panel's colour has zero alpha, so it only lends the tab its 310 by 120 rectangle; what
  // shows is the looks, the icon and the caption placed on it.
  GameObject* tab = kit::Panel(name, shop, Anchor::Center(), {x, kTabY}, {310, 120}, Color{0, 0, 0, 0});
  Bind(tab->AddComponent<Button>(), tabs, show);
  Image* rest = kit::Picture("Look", *tab, ArtPath("tab"), Anchor::Stretch(), {}, {});
  Image* active = kit::Picture("ActiveLook", *tab, ArtPath("tab_active"), Anchor::Stretch(), {}, {});
  rest->preserveAspect = active->preserveAspect = false;
  kit::Picture("Icon", *tab, ArtPath(icon), Anchor::Center(), {-95, 0}, {80, 80});
  Text* label = kit::Label("Caption", *tab, caption, 44, Anchor::Center(), {40, 0}, {190, 90}, Color::white());
  label->bold = true;
  label->bestFit = true;
  label->minSize = 24;
  // The order matters to whoever reads the vector: index 0 is the look at rest, index 1 the active
  // one.
  return {&rest->gameObject(), &active->gameObject()};
}

// Messages share one spot at (0, -470) and would overlap if two were shown at once. Each starts
// hidden, and the returned object is the label's own, so activating it is enough to show the text.
GameObject* Message(GameObject& shop, const std::string& name, const std::string& text) {
  Text* label = kit::Label(name, shop, text, 52, Anchor::Center(), {0, -470}, {900, 100}, palette::kAccent);
  label->bold = true;
  label->bestFit = true;
  label->minSize = 28;
  label->gameObject().SetActive(false);
  return &label->gameObject();
}

// Name and price start empty because the pickers write them. The same labels go to the car page
// and the driver page, so the picker that wrote last decides what the line says.
NameLine BuildNameLine(GameObject& shop, GameObject& selectButton) {
  GameObject* line = GameObject::Create("NameLine", &shop.transform);
  kit::Rect(*line, Anchor::Center(), {0, 405}, {1000, 150});
  Text* name = kit::Label("ItemName", *line, "", 68, Anchor::Center(), {0, 35}, {900, 80}, Color::white());
  name->bold = true;
  name->bestFit = true;
  // The coin ends at -70 + 28 = -42 and the left-aligned price box begins at 60 - 100 = -40, so
  // the number starts right beside the coin however many digits it has.
  kit::Picture("PriceCoin", *line, kit::SpritePath("items", "coin"), Anchor::Center(), {-70, -40}, {56, 56});
  Text* price = kit::Label("ItemPrice", *line, "", 50, Anchor::Center(), {60, -40}, {200, 64}, palette::kAccent,
                           TextAnchor::MiddleLeft);
  price->bold = true;
  return {line, name, price, &selectButton};
}

// Both buttons fill the same place in the strip, so showing both would stack one on the other.
// They start hidden and are handed to the menu manager, which also receives their taps.
void BuildBuyAndSelect(GameObject& shop, Controllers c, CarStoreButtons& tabs) {
  MainMenuButtonManager& m = c.menu;
  GameObject* bottom = GameObject::Create("BottomButtons", &shop.transform);
  kit::Rect(*bottom, Anchor::Center(), {0, -600}, {1000, 140});
  Button* buy = kit::ArtButton("BuyThisCar_Btn", *bottom, "BUY", Anchor::Center(), {0, 0}, {420, 130}, palette::kGo);
  Button* select =
      kit::ArtButton("SelectThisCar_Btn", *bottom, "SELECT", Anchor::Center(), {0, 0}, {420, 130}, palette::kCalm);
  Bind(buy, m, &MainMenuButtonManager::Buy_this_Car);
  Bind(select, m, &MainMenuButtonManager::Select_this_Car);
  buy->gameObject().SetActive(false);
  select->gameObject().SetActive(false);
  m.BuyThisCar_Button = &buy->gameObject();
  m.SelectThisCar_Button = &select->gameObject();
  // The tabs get the parent strip, so they can act on both buttons at once without touching the
  // active state of either.
  tabs.ButtomButton = bottom;
}

}  // namespace

}  // namespace garage

void BuildGarage(GameObject& components, Controllers c) {
  using namespace garage;
  MainMenuButtonManager& m = c.menu;
  // The parked height is read from the panels controller and not written as a number here, so
  // changing TopTargetPosition also moves the place where the garage is built.
  GameObject* shop = SlidingPanel("CarShop", components, "GARAGE", {0, static_cast<float>(c.panels.TopTargetPosition)});
  auto* tabs = shop->AddComponent<CarStoreButtons>();
  kit::Picture("Coin", *shop, kit::SpritePath("items", "coin"), Anchor::Center(), {-120, 660}, {90, 90});
  Text* coins = kit::Label("StoreCoins", *shop, "0", 64, Anchor::Center(), {60, 660}, {260, 90}, palette::kAccent,
                           TextAnchor::MiddleLeft);
  coins->bold = true;
  m.StoreCurrentMoneyText = coins;

  // Tab centres are 340 apart and each tab is 310 wide, which leaves 30 pixels between neighbours
  // and puts the outer edges at -495 and 495, inside the 1080 wide screen.
  tabs->Car_Button = Tab("CarsTab_Btn", *shop, "CARS", "icon_car", -340, *tabs, &CarStoreButtons::ShowCarPanel);
  tabs->Driver_Button =
      Tab("DriversTab_Btn", *shop, "DRIVERS", "icon_driver", 0, *tabs, &CarStoreButtons::ShowPlayerPanel);
  tabs->Coin_Button = Tab("CoinsTab_Btn", *shop, "COINS", "icon_coins", 340, *tabs, &CarStoreButtons::ShowCoinPanel);

  // This must run before the name line is built: it sets m.SelectThisCar_Button, which the next
  // statement dereferences. The pages come after both, since they copy the line's pointers into
  // their pickers.
  BuildBuyAndSelect(*shop, c, *tabs);
  const NameLine line = BuildNameLine(*shop, *m.SelectThisCar_Button);
  tabs->CarNameText = line.line;
  BuildCarPage(*shop, *tabs, line);
  BuildDriverPage(*shop, *tabs, line);
  BuildCoinPage(*shop, *tabs);

  m.PurchasedSuccessfuly = Message(*shop, "PurchasedSuccessfuly", "PURCHASED!");
  m.Purchasedfailed = Message(*shop, "Purchasedfailed", "NOT ENOUGH COINS");
  m.PurchasedBeforeGameObject = Message(*shop, "PurchasedBefore", "YOU OWN THIS ALREADY");
  m.BuyThisCarFirst = Message(*shop, "BuyThisCarFirst", "BUY IT FIRST");
  m.SelectedSuccessfully = Message(*shop, "SelectedSuccessfully", "SELECTED!");
  Button* back =
      kit::ArtButton("CarShopBack_Btn", *shop, "BACK", Anchor::Bottom(), {0, 110}, {500, 140}, palette::kStop);
  Bind(back, c.panels, &MainMenu_SceneManager::CarShopOut);
  tabs->ButtomButton2 = back;
  c.panels.CarShop = shop->GetComponent<RectTransform>();
}

}  // namespace scenes::menu_parts

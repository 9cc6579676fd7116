// The panels that slide in over the main screen: the car shop (the garage), the
// change-name panel, the first-visit bonus, the promo code, the leaderboard
// and the no-internet notice. The store, the promo-code checks and the
// leaderboard rows fill their panels.
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "scenes/mainmenu/MenuParts.h"

namespace scenes::menu_parts {

using namespace engine;
using kit::Anchor;
namespace palette = kit::palette;

namespace {

Text* Message(GameObject& panel, const std::string& name, const std::string& text, float y, int size = 52) {
  Text* label = kit::Label(name, panel, text, size, Anchor::Center(), {0, y}, {860, 300}, Color::white());
  label->wrap = true;
  label->bestFit = true;
  label->minSize = 28;
  return label;
}

void ChangeName(GameObject& components, Controllers c) {
  MainMenu_SceneManager& p = c.panels;
  GameObject* panel = SlidingPanel("ChangePlayerName", components, "YOUR NAME",
                                   {static_cast<float>(p.RightTargetPosition), 0});
  InputField* field = kit::TextField("NameField", *panel, "Guest", Anchor::Center(), {0, 200}, {860, 140}, 16);
  p.NameField = field;
  p.NewNameForPlayer = field->textComponent;
  p.PlaceHoledr_NewNameForPlayer = dynamic_cast<Text*>(field->placeholder.get());
  Bind(kit::ArtButton("NameOk_Btn", *panel, "OK", Anchor::Center(), {-220, -20}, {400, 140}, palette::kGo), p,
       &MainMenu_SceneManager::ChangePlayerName_Out);
  Bind(kit::ArtButton("NameCancel_Btn", *panel, "CANCEL", Anchor::Center(), {220, -20}, {400, 140}, palette::kStop),
       p, &MainMenu_SceneManager::ChangePlayerName_Out_Cancel);
  p.ChangePlayerName = panel->GetComponent<RectTransform>();
}

void Bonus(GameObject& components, Controllers c) {
  MainMenu_SceneManager& p = c.panels;
  GameObject* panel = SlidingPanel("Bouns", components, "WELCOME!", {static_cast<float>(p.RightTargetPosition), 0});
  kit::Picture("Gift", *panel, kit::SpritePath("menu", "icon_gift"), Anchor::Center(), {0, 300}, {360, 360});
  Message(*panel, "BonusText", "A GIFT OF 100 COINS FOR YOUR FIRST DRIVE", -50);
  Bind(kit::ArtButton("TakeBonus_Btn", *panel, "TAKE 100", Anchor::Center(), {0, -350}, {600, 170}, palette::kGo), p,
       &MainMenu_SceneManager::BounsOut);
  p.Bouns = panel->GetComponent<RectTransform>();
}

void Promocode(GameObject& components, Controllers c) {
  MainMenu_SceneManager& p = c.panels;
  GameObject* panel = SlidingPanel("Promocode", components, "PROMO CODE", {static_cast<float>(p.LeftTargetPosition), 0});
  kit::TextField("PromoField", *panel, "CODE", Anchor::Center(), {0, 200}, {860, 140}, 24);
  Text* status = Message(*panel, "PromoStatus", "", -20, 44);
  status->color = palette::kMuted;
  Bind(kit::ArtButton("PromoBack_Btn", *panel, "BACK", Anchor::Bottom(), {0, 110}, {500, 140}, palette::kStop), p,
       &MainMenu_SceneManager::PromocodeOut);
  p.Promocode = panel->GetComponent<RectTransform>();
}

// The rows scroll inside a masked viewport.
void Leaderboard(GameObject& components, Controllers c) {
  MainMenu_SceneManager& p = c.panels;
  GameObject* panel = SlidingPanel("Leaderboard", components, "LEADERBOARD",
                                   {static_cast<float>(p.LeftTargetPosition), 0});
  GameObject* view = kit::Panel("LeaderboardView", *panel, Anchor::Center(), {0, 40}, {880, 1200}, palette::kNight);
  view->AddComponent<RectMask2D>();
  GameObject* rows = GameObject::Create("Rows", &view->transform);
  RectTransform* content = kit::Rect(*rows, Anchor::Top(), {}, {880, 1200});
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->content = content;
  scroll->horizontal = false;
  Message(*rows, "NoScores", "NO SCORES YET", -150, 48)->color = palette::kMuted;
  Bind(kit::ArtButton("LeaderboardBack_Btn", *panel, "BACK", Anchor::Bottom(), {0, 110}, {500, 140}, palette::kStop),
       p, &MainMenu_SceneManager::LeaderboardOut);
  p.Leaderboard = panel->GetComponent<RectTransform>();
}

void NoInternet(GameObject& components, Controllers c) {
  MainMenu_SceneManager& p = c.panels;
  GameObject* panel = SlidingPanel("InternetConnection", components, "NO INTERNET",
                                   {0, static_cast<float>(p.TopTargetPosition)});
  Message(*panel, "InternetText", "Please check your internet connection and try again!", 100);
  Bind(kit::ArtButton("InternetBack_Btn", *panel, "BACK", Anchor::Center(), {0, -250}, {500, 140}, palette::kStop), p,
       &MainMenu_SceneManager::InternetConnectionOut);
  p.InternetConnection = panel->GetComponent<RectTransform>();
}

}  // namespace

void BuildSidePanels(GameObject& components, Controllers c) {
  BuildGarage(components, c);
  Leaderboard(components, c);
  Promocode(components, c);
  NoInternet(components, c);
  Bonus(components, c);
  ChangeName(components, c);
}

}  // namespace scenes::menu_parts

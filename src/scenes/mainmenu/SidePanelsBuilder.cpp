// The panels that slide in over the main screen: the car shop (the garage), the
// change-name panel, the first-visit bonus, the promo code, the leaderboard
// and the no-internet notice. The store, the promo-code checks and the
// leaderboard rows fill their panels.
#include "monetisation/DatabaseManager.h"
#include "scenes/mainmenu/MenuParts.h"
#include "social/LeaderBoardRow.h"
#include "social/Leaderboard_Manager.h"
#include "social/LeaderboardPanelsME.h"
#include "social/Top3_Manager.h"
#include "social/TopThree_JsonParser.h"

namespace scenes::menu_parts {

using namespace engine;
using kit::Anchor;
namespace palette = kit::palette;

namespace {

// The text is centred `y` above the panel's middle in an 860x300 box. It wraps, and best fit may
// shrink it to 28, so a longer translation has room to fit.
Text* Message(GameObject& panel, const std::string& name, const std::string& text, float y, int size = 52) {
  Text* label = kit::Label(name, panel, text, size, Anchor::Center(), {0, y}, {860, 300}, Color::white());
  label->wrap = true;
  label->bestFit = true;
  label->minSize = 28;
  return label;
}

// Builds the name panel and hands its field, both texts and its rectangle to the panels'
// controller, which moves the panel and reads the name.
void ChangeName(GameObject& components, Controllers c) {
  MainMenu_SceneManager& p = c.panels;
  // The parking place comes from the controller's own target rather than a number here, so the two
  // cannot drift apart.
  GameObject* panel = SlidingPanel("ChangePlayerName", components, "YOUR NAME",
                                   {static_cast<float>(p.RightTargetPosition), 0});
  InputField* field = kit::TextField("NameField", *panel, "Guest", Anchor::Center(), {0, 200}, {860, 140}, 16);
  p.NameField = field;
  p.NewNameForPlayer = field->textComponent;
  // The field holds its placeholder under a more general type. TextField puts a Text there, so the
  // cast finds it; any other kind of widget would leave this null.
  p.PlaceHoledr_NewNameForPlayer = dynamic_cast<Text*>(field->placeholder.get());
  Bind(kit::ArtButton("NameOk_Btn", *panel, "OK", Anchor::Center(), {-220, -20}, {400, 140}, palette::kGo), p,
       &MainMenu_SceneManager::ChangePlayerName_Out);
  // Confirm and cancel call separate operations, so closing the panel by itself does not tell the
  // controller which was chosen.
  Bind(kit::ArtButton("NameCancel_Btn", *panel, "CANCEL", Anchor::Center(), {220, -20}, {400, 140}, palette::kStop),
       p, &MainMenu_SceneManager::ChangePlayerName_Out_Cancel);
  p.ChangePlayerName = panel->GetComponent<RectTransform>();
}

void Bonus(GameObject& components, Controllers c) {
  MainMenu_SceneManager& p = c.panels;
  GameObject* panel = SlidingPanel("Bouns", components, "WELCOME!", {static_cast<float>(p.RightTargetPosition), 0});
  kit::Picture("Gift", *panel, kit::SpritePath("menu", "icon_gift"), Anchor::Center(), {0, 300}, {360, 360});
  // The amount of 100 appears here and again in the button's caption, both as plain text; a change
  // to the gift has to reach both.
  Message(*panel, "BonusText", "A GIFT OF 100 COINS FOR YOUR FIRST DRIVE", -50);
  Bind(kit::ArtButton("TakeBonus_Btn", *panel, "TAKE 100", Anchor::Center(), {0, -350}, {600, 170}, palette::kGo), p,
       &MainMenu_SceneManager::BounsOut);
  // SlidingPanel has already given the panel its RectTransform through kit::Rect, so this lookup
  // finds one.
  p.Bouns = panel->GetComponent<RectTransform>();
}

void Promocode(GameObject& components, Controllers c) {
  MainMenu_SceneManager& p = c.panels;
  GameObject* panel = SlidingPanel("Promocode", components, "PROMO CODE", {static_cast<float>(p.LeftTargetPosition), 0});
  // The code's handler lives on the panel itself and must exist before the apply button is bound,
  // because Bind takes it by reference.
  auto* promo = panel->AddComponent<DatabaseManager>();
  promo->promoCode = kit::TextField("PromoField", *panel, "CODE", Anchor::Center(), {0, 260}, {860, 140}, 24);
  // Bind returns the button it was given, so one expression wires it and stores it for the
  // handler.
  promo->applyButton =
      Bind(kit::ArtButton("PromoApply_Btn", *panel, "APPLY", Anchor::Center(), {0, 70}, {600, 150}, palette::kGo),
           *promo, &DatabaseManager::ApplyPromoCode);
  promo->rewardText = Message(*panel, "PromoStatus", ".", -180, 52);
  Bind(kit::ArtButton("PromoBack_Btn", *panel, "BACK", Anchor::Bottom(), {0, 110}, {500, 140}, palette::kStop), p,
       &MainMenu_SceneManager::PromocodeOut);
  p.Promocode = panel->GetComponent<RectTransform>();
}

// A row of the list: rank, avatar, name and score on a tinted strip.
GameObject* LeaderboardRowTemplate(GameObject& panel) {
  // The template hangs under the panel and not under the scrolling column, so it takes no place
  // among the stacked rows.
  GameObject* row = GameObject::CreateTemplate("LeaderboardRow", &panel.transform);
  kit::Rect(*row, Anchor::Top(), {}, {840, 120});
  auto* fields = row->AddComponent<LeaderBoardRow>();
  fields->background = row->AddComponent<Image>();
  fields->background->color = palette::kPanel;
  // The cells are placed from the row's middle and must fit within 420 either way. Rank covers
  // -410 to -310, the avatar -298 to -202, the name -190 to 230 and the score 230 to 410, so
  // widening the name would run it into the score.
  fields->playerRank = kit::Label("Rank", *row, "", 46, Anchor::Center(), {-360, 0}, {100, 100}, palette::kAccent);
  fields->playerAvatar = kit::Picture("Avatar", *row, kit::SpritePath("menu", "icon_profile"), Anchor::Center(),
                                      {-250, 0}, {96, 96});
  fields->playerName = kit::Label("Name", *row, "", 44, Anchor::Center(), {20, 0}, {420, 100}, Color::white(),
                                  TextAnchor::MiddleLeft);
  // Only the name shrinks to fit, as its length varies from player to player.
  fields->playerName->bestFit = true;
  fields->playerScore = kit::Label("Score", *row, "", 44, Anchor::Center(), {320, 0}, {180, 100}, Color::white(),
                                   TextAnchor::MiddleRight);
  return row;
}

// The first three places: pictures and names, the winner in the middle.
Top3_Manager* TopThree(GameObject& panel) {
  GameObject* podium = GameObject::Create("TopThree", &panel.transform);
  kit::Rect(*podium, Anchor::Top(), {0, -220}, {900, 360});
  auto* top3 = podium->AddComponent<Top3_Manager>();
  // Index 0 is the winner, in the middle and 40 higher; index 1 stands on the left and index 2 on
  // the right. Slots are 280 wide at steps of 300, so together they span -440 to 440 inside the
  // 900-wide podium.
  const float xs[3] = {0, -300, 300};
  const float ys[3] = {0, -40, -40};
  for (size_t place = 0; place < 3; ++place) {
    GameObject* slot = GameObject::Create("Place" + std::to_string(place + 1), &podium->transform);
    kit::Rect(*slot, Anchor::Top(), {xs[place], ys[place]}, {280, 320});
    // The manager's arrays count from 0 while the object names and captions count from 1: place 0
    // fills "Place1" and shows "1".
    top3->Top3_Images[place] = kit::Picture("Picture", *slot, kit::SpritePath("menu", "icon_profile"), Anchor::Top(),
                                            {0, -20}, {170, 170});
    kit::Label("Place", *slot, std::to_string(place + 1), 44, Anchor::Top(), {70, -20}, {60, 60}, palette::kAccent)
        ->bold = true;
    top3->Top3Names[place] = kit::Label("Name", *slot, "-", 40, Anchor::Top(), {0, -220}, {280, 70}, Color::white());
  }
  return top3;
}

// The player's profile over the list, the list in a masked viewport, and
// the "me" strip under it.
void Leaderboard(GameObject& components, Controllers c) {
  MainMenu_SceneManager& p = c.panels;
  GameObject* panel = SlidingPanel("Leaderboard", components, "LEADERBOARD",
                                   {static_cast<float>(p.LeftTargetPosition), 0});
  // The podium is built first and its manager kept, because the name labels it has to update are
  // known only further down.
  Top3_Manager* top3 = TopThree(*panel);
  auto* board = panel->AddComponent<Leaderboard_Manager>();
  GameObject* profile = kit::Panel("MyProfile", *panel, Anchor::Center(), {0, 330}, {880, 150}, palette::kShade);
  board->MyProfilePic = kit::Picture("MyPicture", *profile, kit::SpritePath("menu", "icon_profile"), Anchor::Center(),
                                     {-370, 0}, {110, 110});
  // This label must be set before the list of name labels for the podium's manager is put together
  // below, as that list takes it along with the menu's two.
  board->playerName = kit::Label("MyName", *profile, "", 44, Anchor::Center(), {-100, 25}, {400, 70}, Color::white(),
                                 TextAnchor::MiddleLeft);
  board->playerWins = kit::Label("MyBest", *profile, "", 34, Anchor::Center(), {-100, -35}, {400, 50},
                                 palette::kMuted, TextAnchor::MiddleLeft);
  kit::Label("RankCaption", *profile, "RANK", 30, Anchor::Center(), {320, 35}, {200, 50}, palette::kMuted);
  board->playerRank = kit::Label("MyRank", *profile, "-", 60, Anchor::Center(), {320, -20}, {200, 80},
                                 palette::kAccent);
  board->playerRank->bold = true;
  // A name changed in the kit's own screen shows wherever the menu shows the name.
  top3->PlayerName = {c.menu.PlayerName, c.menu.PlayerName2, board->playerName};

  GameObject* rows =
      kit::ScrollingColumn("LeaderboardView", "Rows", *panel, {0, -160}, {880, 800}, palette::kNight, 14);
  // ScrollingColumn returns the column, so the masked view is its parent. The empty-list message
  // goes on the view: under the column it would be stacked as a row and scroll away.
  GameObject& view = rows->transform.parent()->gameObject();
  board->recordsHolder = rows;
  // The board gets the row template and the column separately: one is what a row looks like, the
  // other is where rows belong.
  board->newRecord = LeaderboardRowTemplate(*panel);
  Text* empty = Message(view, "NoScores", "NO SCORES YET", 0, 48);
  empty->color = palette::kMuted;
  // The board holds the message's object rather than its text, so it can switch the whole message
  // on or off.
  board->emptyMessage = &empty->gameObject();

  // The bands are placed by hand around the middle. The profile spans 255 to 405, the view -560 to
  // 240 and this strip -670 to -580, which leaves gaps of 15 and 20; changing one height means
  // moving its neighbours.
  GameObject* me = kit::Panel("Me", *panel, Anchor::Center(), {0, -625}, {880, 90}, palette::kShade);
  auto* mine = me->AddComponent<LeaderboardPanelsME>();
  mine->RankText = kit::Label("MeRank", *me, "", 40, Anchor::Center(), {-350, 0}, {160, 80}, palette::kAccent);
  mine->NameText = kit::Label("MeName", *me, "", 40, Anchor::Center(), {-60, 0}, {400, 80}, Color::white(),
                              TextAnchor::MiddleLeft);
  mine->ScoreText = kit::Label("MeScore", *me, "", 40, Anchor::Center(), {290, 0}, {280, 80}, Color::white(),
                               TextAnchor::MiddleRight);
  // The strip's three labels are filled in before the board receives it.
  board->mePanel = mine;
  panel->AddComponent<TopThree_JsonParser>();
  // The main screen's trophy opens the list as it slides the panel in.
  if (Transform* open = components.transform.Find("MainMenu/Leaderboard_Btn")) {
    // Bind uses the button without checking it, so the object at this path must carry a Button. If
    // the path itself is not found, the wiring is skipped and the rest of the panel is still
    // built.
    Bind(open->gameObject().GetComponent<Button>(), *board, &Leaderboard_Manager::ShowLeaderboardList);
  }

  Bind(kit::ArtButton("LeaderboardBack_Btn", *panel, "BACK", Anchor::Bottom(), {0, 110}, {500, 140}, palette::kStop),
       p, &MainMenu_SceneManager::LeaderboardOut);
  p.Leaderboard = panel->GetComponent<RectTransform>();
}

void NoInternet(GameObject& components, Controllers c) {
  MainMenu_SceneManager& p = c.panels;
  // This panel is parked along the vertical axis, with x already 0, unlike the others built here,
  // which wait to one side.
  GameObject* panel = SlidingPanel("InternetConnection", components, "NO INTERNET",
                                   {0, static_cast<float>(p.TopTargetPosition)});
  Message(*panel, "InternetText", "Please check your internet connection and try again!", 100);
  Bind(kit::ArtButton("InternetBack_Btn", *panel, "BACK", Anchor::Center(), {0, -250}, {500, 140}, palette::kStop), p,
       &MainMenu_SceneManager::InternetConnectionOut);
  p.InternetConnection = panel->GetComponent<RectTransform>();
}

}  // namespace

// Expects the main screen to stand under `components` already, with its name labels set in
// `c.menu`; of the panels built in this file, only the leaderboard depends on that. Each panel
// leaves its rectangle with the controller, which needs it for sliding.
void BuildSidePanels(GameObject& components, Controllers c) {
  BuildGarage(components, c);
  Leaderboard(components, c);
  Promocode(components, c);
  NoInternet(components, c);
  Bonus(components, c);
  ChangeName(components, c);
}

}  // namespace scenes::menu_parts

// The profile: name (with the change-name button), coins, last and best
// distance, runs played, the rank's progress and the seven rank pictures.
#include "menus/EditPlayerProfileScript.h"
#include "scenes/mainmenu/MenuParts.h"

namespace scenes::menu_parts {

using namespace engine;
using kit::Anchor;
namespace palette = kit::palette;

namespace {

// A caption on the left and its value on the right; returns the value.
Text* StatRow(GameObject& panel, const std::string& name, const std::string& caption, float y) {
  // Caption and value both stretch over the whole row and are kept apart by opposite alignment
  // alone, so a long caption and a long value could meet in the middle.
  GameObject* row = kit::Panel(name, panel, Anchor::Center(), {0, y}, {860, 110}, palette::kNight);
  // The strip is decoration, so it does not catch taps.
  row->GetComponent<Image>()->raycastTarget = false;
  Text* label = kit::Label("Caption", *row, caption, 44, Anchor::Stretch(), {}, {-60, 0}, palette::kMuted,
                           TextAnchor::MiddleLeft);
  label->bestFit = true;
  Text* value = kit::Label("Value", *row, "0", 52, Anchor::Stretch(), {}, {-60, 0}, Color::white(),
                           TextAnchor::MiddleRight);
  value->bold = true;
  return value;
}

// One slot per level; the level reached shows its bright picture.
void RankPictures(GameObject& panel, MainMenuButtonManager& menu) {
  // The strip's width of 910 is seven slots of 130; another rank needs a wider strip as well as a
  // longer loop.
  GameObject* strip = GameObject::Create("RankLevels", &panel.transform);
  kit::Rect(*strip, Anchor::Center(), {0, -560}, {910, 130});
  for (int level = 1; level <= 7; ++level) {
    const std::string slot = "Level" + std::to_string(level);
    // Slots are centred on the strip: level 1 lands at -390, level 4 at 0 and level 7 at 390.
    // Pictures 120 wide leave 10 between neighbours.
    const Vector2 at{-390.0f + 130.0f * static_cast<float>(level - 1), 0};
    Image* reached = kit::Picture(slot + "_Other", *strip, kit::SpritePath("menu", "rank_" + std::to_string(level)),
                                  Anchor::Center(), at, {120, 120});
    Image* current = kit::Picture(slot + "_Current", *strip,
                                  kit::SpritePath("menu", "rank_" + std::to_string(level) + "_current"),
                                  Anchor::Center(), at, {120, 120});
    // The two lists grow together, so entry level - 1 in each belongs to the same rank.
    // OnLevelImage takes the "_Other" pictures and OffLevelImage the "_Current" ones. Building the
    // panel twice for one controller would append a second set and shift nothing back.
    menu.OnLevelImage.push_back(&reached->gameObject());
    menu.OffLevelImage.push_back(&current->gameObject());
  }
}

}  // namespace

void BuildProfilePanel(GameObject& components, Controllers c) {
  MainMenuButtonManager& m = c.menu;
  // The parked position comes from the controller's own number, so the panel starts at the place
  // the controller knows as its lower target.
  const float down = static_cast<float>(c.panels.DownTargetPosition);
  GameObject* panel = SlidingPanel("PlayerProfile", components, "PROFILE", {0, down});
  panel->AddComponent<EditPlayerProfileScript>();
  kit::Picture("Avatar", *panel, kit::SpritePath("menu", "icon_profile"), Anchor::Center(), {-350, 620}, {150, 150});
  Text* name = kit::Label("ProfileName", *panel, "", 64, Anchor::Center(), {60, 650}, {620, 90}, Color::white(),
                          TextAnchor::MiddleLeft);
  name->bold = true;
  name->bestFit = true;
  // Leaderboard reads this field when it collects the labels that show the player's name, so the
  // profile has to be built before the side panels.
  m.PlayerName2 = name;
  Bind(kit::ArtButton("ChangeName_Btn", *panel, "CHANGE NAME", Anchor::Center(), {60, 560}, {420, 90}, palette::kCalm),
       c.panels, &MainMenu_SceneManager::ChangePlayerName_IN);

  // Each row hands its value label to the controller, which can then write the number without
  // knowing the row. Steps of 130 with rows 110 high leave gaps of 20.
  m.MainMenuPlayerMoney = StatRow(*panel, "CoinsRow", "COINS", 400);
  m.PlayerProfile_Score = StatRow(*panel, "LastRunRow", "LAST RUN", 270);
  m.HighestScoreText = StatRow(*panel, "BestRow", "BEST DISTANCE", 140);
  m.GamesPlayedText = StatRow(*panel, "RunsRow", "RUNS PLAYED", 10);

  Text* level = kit::Label("ProgressLevel", *panel, "", 44, Anchor::Center(), {0, -150}, {860, 70}, palette::kAccent);
  level->bestFit = true;
  m.YourProgressLevelName = level;
  // The gauge's range of 0 to 7 matches the seven slots made by RankPictures; change them
  // together.
  m.YourProgressSlider = kit::Gauge("ProgressSlider", *panel, Anchor::Center(), {0, -250}, {860, 40}, 0, 7,
                                    palette::kGo);
  Text* percent = kit::Label("ProgressPercent", *panel, "", 44, Anchor::Center(), {0, -340}, {860, 70},
                             Color::white());
  percent->bestFit = true;
  m.YourProgressLevelPersentage = percent;
  RankPictures(*panel, m);

  Bind(kit::ArtButton("ProfileBack_Btn", *panel, "BACK", Anchor::Bottom(), {0, 110}, {500, 140}, palette::kStop),
       c.panels, &MainMenu_SceneManager::PlayerProfileOut);
  // The scene manager keeps the panel's RectTransform because that is what it has to move.
  c.panels.PlayerProfile = panel->GetComponent<RectTransform>();
}

}  // namespace scenes::menu_parts

// The main screen: the player's card and coins at the top, the logo, the
// car on show, the game-mode buttons and the bar of panel buttons.
#include "platform/prefs/PlayerPrefs.h"
#include "prefs/Keys.h"
#include "scenes/mainmenu/MenuParts.h"

namespace scenes::menu_parts {

using namespace engine;
using kit::Anchor;
namespace palette = kit::palette;

namespace {

// The whole card is the button that opens the profile. Its name and rank texts start empty and are
// handed to the menu manager along with the gauge, so the card shows no player data until they are
// filled.
void PlayerCard(GameObject& screen, Controllers c) {
  Button* card = Bind(kit::ArtButton("Profile_Btn", screen, "", Anchor::TopLeft(), {40, -40}, {600, 170}, palette::kPanel),
                      c.panels, &MainMenu_SceneManager::PlayerProfileIN);
  GameObject& go = card->gameObject();
  kit::Picture("Avatar", go, kit::SpritePath("menu", "icon_profile"), Anchor::TopLeft(), {25, -25}, {120, 120});
  // The text column starts at 165, which is the avatar's 25 + 120 plus a gap of 20. Downwards, the
  // name ends at 82, the rank line runs from 84 to 124 and the gauge from 132 to 148, within the
  // card's 170.
  Text* name = kit::Label("PlayerName", go, "", 48, Anchor::TopLeft(), {165, -18}, {410, 64}, Color::white(),
                          TextAnchor::MiddleLeft);
  name->bold = true;
  name->bestFit = true;
  Text* rank = kit::Label("RankLine", go, "", 30, Anchor::TopLeft(), {165, -84}, {410, 40}, palette::kAccent,
                          TextAnchor::MiddleLeft);
  rank->bestFit = true;
  // The range is 0 to 7 in whole steps, so despite the field's name it takes a step on that scale
  // and not a raw coin amount.
  c.menu.SliderMainMenuPlayerMoney =
      kit::Gauge("RankSlider", go, Anchor::TopLeft(), {165, -132}, {400, 16}, 0, 7, palette::kAccent);
  c.menu.PlayerName = name;
  c.menu.LevelName_MainMenu_PlayerLEVEL = rank;
}

void CoinBox(GameObject& screen, Controllers c) {
  // Measured from the top right corner, so negative x moves inwards. The box covers 700 to 1040 of
  // the 1080 pixel width and the player card 40 to 640, which leaves 60 between them.
  GameObject* box = kit::Panel("CoinBox", screen, Anchor::TopRight(), {-40, -40}, {340, 170}, palette::kPanel);
  // Swaps the panel's plain face for the button art; the colour given to the panel stays on the
  // image as its tint.
  box->GetComponent<Image>()->sprite = Sprite::Load(kit::SpritePath("menu", "button_wide"));
  kit::Picture("Coin", *box, kit::SpritePath("items", "coin"), Anchor::TopLeft(), {25, -35}, {100, 100});
  Text* coins = kit::Label("CoinsText", *box, "0", 64, Anchor::TopLeft(), {140, -35}, {180, 100}, palette::kAccent,
                           TextAnchor::MiddleLeft);
  coins->bold = true;
  coins->bestFit = true;
  c.menu.CurrentMoneyText = coins;
}

// The car the player drives, on show; the car-panel setting hides it.
void CarOnShow(GameObject& screen, Controllers c) {
  GameObject* panel = GameObject::Create("CarContainerPanel", &screen.transform);
  kit::Rect(*panel, Anchor::Center(), {0, 150}, {560, 300});
  // The saved choice is read once, while the scene is built, and kDefaultCar covers a player who
  // has none yet. A stored 2 shows player_car_2.
  const int car = PlayerPrefs::GetInt(prefs::keys::SelectedCarIS, prefs::keys::kDefaultCar);
  kit::Picture("Car", *panel, kit::SpritePath("vehicles", "player_car_" + std::to_string(car)), Anchor::Center(),
               {0, 20}, {400, 250});
  // The manager gets the container and not the picture, so hiding it takes the car along.
  c.menu.CarContainerPanel = panel;
}

// The first four buttons call the menu manager's game-mode methods, while the two VS buttons go to
// the panels controller. Paired buttons are 370 wide at -195 and 195, so each pair spans -380 to
// 380, the same 760 as the wide buttons above.
void ModeButtons(GameObject& screen, Controllers c) {
  MainMenuButtonManager& m = c.menu;
  Bind(kit::ArtButton("PlayNormal_Btn", screen, "PLAY", Anchor::Center(), {0, -90}, {760, 190}, palette::kGo), m,
       &MainMenuButtonManager::GameModeNormal);
  Bind(kit::ArtButton("PlayInverse_Btn", screen, "PLAY INVERSE", Anchor::Center(), {0, -270}, {760, 140},
                      palette::kCalm),
       m, &MainMenuButtonManager::GameModeInverse);
  Bind(kit::ArtButton("TwoPlayers_Btn", screen, "2 PLAYERS", Anchor::Center(), {-195, -430}, {370, 130},
                      palette::kCalm),
       m, &MainMenuButtonManager::Bluetooth_GameModeNormal);
  Bind(kit::ArtButton("TwoPlayersInverse_Btn", screen, "2P INVERSE", Anchor::Center(), {195, -430}, {370, 130},
                      palette::kCalm),
       m, &MainMenuButtonManager::Bluetooth_GameModeInverse);
  Bind(kit::ArtButton("PlayVsRandom_Btn", screen, "VS RANDOM", Anchor::Center(), {-195, -580}, {370, 130},
                      palette::kStop),
       c.panels, &MainMenu_SceneManager::MultiPlayerGameIN);
  Bind(kit::ArtButton("PlayVsFriend_Btn", screen, "VS FRIEND", Anchor::Center(), {195, -580}, {370, 130},
                      palette::kStop),
       c.panels, &MainMenu_SceneManager::MultiPlayerGameIN_VS_Friend);
}

void PanelBar(GameObject& screen, Controllers c) {
  MainMenu_SceneManager& p = c.panels;
  // The buttons stand on the bottom edge's anchor, so kY is the gap below them. Centres 220 apart
  // with a size of 150 leave 70 pixels between buttons, and the bar runs from -405 to 405.
  constexpr float kY = 70, kSize = 150;
  Bind(IconButton("CarShop_Btn", screen, "icon_garage", Anchor::Bottom(), {-330, kY}, kSize, palette::kAccent), p,
       &MainMenu_SceneManager::CarShopIN);
  Bind(IconButton("Leaderboard_Btn", screen, "icon_trophy", Anchor::Bottom(), {-110, kY}, kSize, palette::kAccent), p,
       &MainMenu_SceneManager::LeaderboardIn);
  Bind(IconButton("Promocode_Btn", screen, "icon_gift", Anchor::Bottom(), {110, kY}, kSize, palette::kAccent), p,
       &MainMenu_SceneManager::PromocodeIn);
  Bind(IconButton("Settings_Btn", screen, "icon_settings", Anchor::Bottom(), {330, kY}, kSize, palette::kAccent), p,
       &MainMenu_SceneManager::SettingsButtonIn);
}

}  // namespace

// Gathers the sections under one full-size object, so the main screen can be moved as a unit
// through the RectTransform stored in the panels controller at the end. The sections don't depend
// on each other, only on this parent and the controllers.
void BuildMainScreen(GameObject& components, Controllers c) {
  GameObject* screen = GameObject::Create("MainMenu", &components.transform);
  kit::Rect(*screen, Anchor::Stretch(), {}, {});
  kit::Picture("Logo", *screen, kit::SpritePath("menu", "logo"), Anchor::Center(), {0, 600}, {560, 280});
  Text* title = kit::Label("Title", *screen, "TARMACRUSH", 120, Anchor::Center(), {0, 400}, {1000, 150},
                           palette::kAccent);
  title->bold = true;
  title->bestFit = true;
  PlayerCard(*screen, c);
  CoinBox(*screen, c);
  CarOnShow(*screen, c);
  ModeButtons(*screen, c);
  PanelBar(*screen, c);
  c.panels.MainMenu = screen->GetComponent<RectTransform>();
}

}  // namespace scenes::menu_parts

// "PhotonRandom_GameScene": the search for a random opponent. The search
// starts by itself once connected; joining a room moves on to the waiting
// room at once (RoomController).
#include "localisation/LanguageManager_Photon.h"
#include "localisation/LobbyTextKeys.h"
#include "localisation/MenuTextKeys.h"
#include "localisation/RunTextKeys.h"
#include "online/PhotonLobby.h"
#include "online/Photon_TweeneingPanelController.h"
#include "online/RoomController.h"
#include "scenes/kit/Localise.h"
#include "scenes/online/OnlineParts.h"
#include "scenes/online/OnlineScenes.h"

namespace scenes {

using namespace engine;
using kit::Anchor;
namespace palette = kit::palette;
namespace parts = online_parts;

// Creates the two controllers' objects before the widgets, because the buttons' listeners need
// them as targets, and fills the controllers' fields last, once the widgets they point to exist.
void BuildPhotonRandomGameScene() {
  GameObject* canvas = parts::Screen("LobbyCanvas");
  auto* panels = canvas->AddComponent<Photon_TweeneingPanelController>();

  GameObject* lobbyObject = GameObject::Create("PhotonLobby");
  auto* lobby = lobbyObject->AddComponent<PhotonLobby>();
  // The same number as minPlayersToStart in BuildWaitingScene; a room smaller than that minimum
  // could not reach it, so change the two together.
  lobby->roomSize = 2;
  lobby->gameVersion = 1;
  lobbyObject->AddComponent<RoomController>();

  GameObject* start = parts::Card("MainMenu", *canvas, "FIND AN OPPONENT", {0, 0});
  kit::Label("Connecting", *start, "CONNECTING…", 64, Anchor::Center(), {0, 0}, {820, 120}, palette::kMuted);

  // Parked 2000 to the left while the MainMenu card starts in view; the panel controller receives
  // both rectangles below.
  GameObject* waiting = parts::Card("WaitingPanel", *canvas, "FIND AN OPPONENT", {-2000, 0});
  parts::SearchRing(*waiting, {0, 250});
  kit::Label("Searching", *waiting, "LOOKING FOR AN OPPONENT…", 60, Anchor::Center(), {0, -80}, {860, 120},
             Color::white())
      ->bestFit = true;
  // Search and Cancel have the same place and size, so at most one of them should be visible at a
  // time. Both start hidden, and the lobby gets both objects to switch between.
  Button* search = kit::ArtButton("Search_Btn", *waiting, "SEARCH", Anchor::Center(), {0, -360}, {560, 150},
                                  palette::kGo);
  search->onClick.AddListener(lobby, &PhotonLobby::DelayStart);
  search->gameObject().SetActive(false);
  Button* cancel = kit::ArtButton("Cancel_Btn", *waiting, "CANCEL", Anchor::Center(), {0, -360}, {560, 150},
                                  palette::kStop);
  // Cancel and the home button call the same handler, so both ways out of the search follow one
  // path.
  cancel->onClick.AddListener(panels, &Photon_TweeneingPanelController::HomeButton);
  cancel->gameObject().SetActive(false);
  // The buttons above end at -435 (-360 less half of 150), and this 260 high message starts at
  // -490, so it can appear under either of them without overlap.
  GameObject* noRoom = parts::Message("NoRoomMessage", *waiting, "NO RACE COULD BE SET UP. PLEASE TRY AGAIN LATER.", -620);
  // Its parent is the canvas, not a card, so it stays in place when the panels move.
  parts::HomeButton("Home_Btn", *canvas)->onClick.AddListener(panels, &Photon_TweeneingPanelController::HomeButton);

  lobby->delayStartButton = &search->gameObject();
  lobby->delayCancelButton = &cancel->gameObject();
  lobby->noRoomMessage = noRoom;
  panels->MainMenu = start->GetComponent<RectTransform>();
  panels->WaitingPanel = waiting->GetComponent<RectTransform>();
  panels->StartButton = &search->gameObject();

  namespace k = text_keys;
  // The paths follow the object names given above, down to a button's "Text" child, so renaming an
  // object means changing its path here too. The home button has an icon and no caption, hence no
  // entry.
  kit::LocaliseLabels(*canvas, {{"MainMenu/Title", k::RandomTitle},
                                {"MainMenu/Connecting", k::Connecting},
                                {"WaitingPanel/Title", k::RandomTitle},
                                {"WaitingPanel/Searching", k::Searching},
                                {"WaitingPanel/Search_Btn/Text", k::Search},
                                {"WaitingPanel/Cancel_Btn/Text", k::Cancel},
                                {"WaitingPanel/NoRoomMessage", k::NoRoom}});
  // Its labels are all key-based; the manager puts it in the game's language.
  kit::AddLanguageManager<LanguageManager_Photon>(*canvas, {});
}

// Covers both lobbies, so it also lists room_row, which neither this scene nor the shared parts
// draw. A picture path changed in the shared parts has to be changed here as well.
std::vector<std::string> OnlineScenePictures() {
  return {kit::SpritePath("online", "lobby_card"), kit::SpritePath("online", "radar"),
          kit::SpritePath("online", "room_row"), kit::SpritePath("online", "icon_home"),
          kit::SpritePath("menu", "background"), kit::SpritePath("menu", "ring")};
}

}  // namespace scenes

// "WaitingScene": the room's players until the master starts the race. The
// controller's object (with the room's scene view 1) lives on into the race;
// the screen's canvas goes with the scene.
#include "localisation/LanguageManager_Photon.h"
#include "localisation/LobbyTextKeys.h"
#include "localisation/RunTextKeys.h"
#include "online/WaitingRoomController.h"
#include "platform/rooms/NetworkView.h"
#include "scenes/kit/Localise.h"
#include "scenes/online/OnlineParts.h"
#include "scenes/online/OnlineScenes.h"

namespace scenes {

using namespace engine;
using kit::Anchor;
namespace palette = kit::palette;
namespace parts = online_parts;

namespace {
constexpr int kWaitingRoomViewId = 1;
// Scene data: both timers start at 10 s. The master sends its timer as
// the second player arrives, before its own has switched to the full-room
// one, so equal starting values let both phones count down 10, 9, ... together.
constexpr float kMaxWaitTime = 10;
constexpr float kMaxFullRoomWaitTime = 10;
}  // namespace

void BuildWaitingScene() {
  GameObject* canvas = parts::Screen("WaitingCanvas");
  GameObject* controllerObject = GameObject::Create("WaitingRoomController");
  controllerObject->AddComponent<NetworkView>()->viewId = kWaitingRoomViewId;
  auto* waiting = controllerObject->AddComponent<WaitingRoomController>();
  waiting->minPlayersToStart = 2;
  waiting->maxWaitTime = kMaxWaitTime;
  waiting->maxFullRoomWaitTime = kMaxFullRoomWaitTime;

  GameObject* card = parts::Card("WaitingPanel", *canvas, "WAITING ROOM", {0, 0});
  waiting->RoomNameText =
      kit::Label("RoomName", *card, "", 56, Anchor::Center(), {0, 480}, {820, 90}, palette::kMuted);
  kit::Picture("Versus", *card, kit::SpritePath("online", "versus"), Anchor::Center(), {0, 300}, {520, 260});
  Text* names = kit::Label("PlayerNames", *card, "", 64, Anchor::Center(), {0, 50}, {820, 220}, Color::white());
  names->bold = true;
  waiting->playerNamesDisplay = names;
  waiting->playerCountDisplay =
      kit::Label("PlayerCount", *card, "", 56, Anchor::Center(), {0, -110}, {820, 90}, palette::kAccent);
  Text* timer = kit::Label("Timer", *card, "", 120, Anchor::Center(), {0, -250}, {400, 160}, Color::white());
  timer->bold = true;
  waiting->timerToStartDisplay = timer;
  Button* play = kit::ArtButton("PlayButton", *card, "START RACE", Anchor::Center(), {0, -450}, {620, 160},
                                palette::kGo);
  play->onClick.AddListener(waiting, &WaitingRoomController::StartGame);
  play->gameObject().SetActive(false);
  waiting->PlayButton = &play->gameObject();
  Text* left = kit::Label("OtherPlayerLeft", *card, "", 56, Anchor::Center(), {0, -620}, {820, 90}, palette::kStop);
  left->gameObject().SetTag("OtherPlayerLeft");
  parts::HomeButton("Home_Btn", *canvas)->onClick.AddListener(waiting, &WaitingRoomController::DelayCancel);

  namespace k = text_keys;
  kit::LocaliseLabels(*canvas, {{"WaitingPanel/Title", k::WaitingTitle}, {"WaitingPanel/PlayButton/Text", k::StartRace}});
  // Its labels are all key-based; the manager puts it in the game's language.
  kit::AddLanguageManager<LanguageManager_Photon>(*canvas, {});
}

}  // namespace scenes

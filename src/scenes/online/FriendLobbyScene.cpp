// "PhotonFriend_GameScene": a race with a friend through a room named by
// one of them. The name panel comes first; then the main panel leads to
// making a room, the list of open rooms, or the search by name. The room
// panel's start button (the master's) moves both phones to the waiting room.
#include "localisation/LanguageManager_Photon.h"
#include "localisation/LobbyTextKeys.h"
#include "localisation/MenuTextKeys.h"
#include "online/CustomMatchmakingLobbyController.h"
#include "online/CustomMatchmakingRoomController.h"
#include "online/RoomButton.h"
#include "online/VsFriend_SceneManager.h"
#include "scenes/kit/Localise.h"
#include "scenes/online/OnlineParts.h"
#include "scenes/online/OnlineScenes.h"

namespace scenes {

using namespace engine;
using kit::Anchor;
namespace palette = kit::palette;
namespace parts = online_parts;

namespace {

// Player names stop at 16 characters. They are shown in best-fit labels, on the main panel and in
// the room's player rows, so a longer limit would make them smaller there.
constexpr int kNameLimit = 16;
// Shared by the field that names a new room and the one that searches for a room, so a name that
// fits when a room is made can also be typed in full to find it.
constexpr int kRoomNameLimit = 24;
// Main panel buttons are 150 tall and stand 190 apart (centres 120, -70, -260, -450), which leaves
// gaps of 40. A taller size here needs wider steps there.
constexpr Vector2 kWide{700, 150};

// Ties a button's click to a method without arguments and hands the button back, so the call can
// wrap the one that creates it. T is deduced from both the target and the method, so they must
// name the same class: a method inherited from a base class of the target would not compile. The
// listener gets the target's address, so pass the component itself, never a local copy.
template <class T>
Button* Bound(Button* button, T& target, void (T::*operation)()) {
  button->onClick.AddListener(&target, operation);
  return button;
}

// The panel manager's panel fields take the rectangle rather than the object, since a panel is put
// on or off the screen by its position.
RectTransform* RectOf(GameObject* go) { return go->GetComponent<RectTransform>(); }

// The row that each open room is copied from. Its labels start empty and are reached through the
// fields of the RoomButton on the same row, which also takes the click, so the whole row is the
// button. The name is held to the left and the size to the right. The name's box is 360 narrower
// than the row, 500 of 860, which keeps it from running under the size.
GameObject* RoomListingTemplate(GameObject& holder) {
  GameObject* row = GameObject::CreateTemplate("RoomListing", &holder.transform);
  kit::Rect(*row, Anchor::Top(), {}, {860, 140});
  row->AddComponent<Image>()->sprite = Sprite::Load(kit::SpritePath("online", "room_row"));
  auto* button = row->AddComponent<Button>();
  auto* entry = row->AddComponent<RoomButton>();
  button->onClick.AddListener(entry, &RoomButton::JoinRoomOnClick);
  entry->nameText = kit::Label("Name", *row, "", 52, Anchor::Stretch(), {40, 0}, {-360, 0}, Color::white(),
                               TextAnchor::MiddleLeft);
  // Room names are typed by players, up to 24 characters, so no fixed font size would suit them
  // all.
  entry->nameText->bestFit = true;
  entry->sizeText = kit::Label("Size", *row, "", 52, Anchor::Stretch(), {-40, 0}, {-80, 0}, palette::kAccent,
                               TextAnchor::MiddleRight);
  return row;
}

// A row for one player in the room. It has no button and no component that points to its label, so
// whatever fills the row has to look for the label among its children; keep the child's name and
// its place in the row.
GameObject* PlayerListingTemplate(GameObject& holder) {
  GameObject* row = GameObject::CreateTemplate("PlayerListing", &holder.transform);
  kit::Rect(*row, Anchor::Top(), {}, {760, 110});
  row->AddComponent<Image>()->color = palette::kPanel;
  kit::Label("Name", *row, "", 52, Anchor::Stretch(), {}, {-40, 0}, Color::white())->bestFit = true;
  return row;
}

// Asks for the player's name before anything else can be done. Typing goes to the lobby at each
// change, while OK goes to the panel manager, so the lobby already holds the text when the button
// is pressed.
void NamePanel(GameObject& canvas, VsFriend_SceneManager& panels, CustomMatchmakingLobbyController& lobby) {
  GameObject* panel = parts::Card("ChangePlayerName", canvas, "YOUR NAME", {2000, 0});
  InputField* field = kit::TextField("NameInput", *panel, "TYPE YOUR NAME", Anchor::Center(), {0, 200}, {820, 150},
                                     kNameLimit);
  // The event carries no value, so the lambda reads the field itself. It holds the field's pointer
  // and a reference to the lobby, so both have to live as long as the listener; here both belong
  // to the same scene.
  field->onValueChanged.AddListener([field, &lobby] { lobby.PlayerNameUpdateInputChanged(field->text); });
  Button* ok = Bound(kit::ArtButton("NameOk_Btn", *panel, "OK", Anchor::Center(), {0, -100}, {520, 150},
                                    palette::kGo),
                     panels, &VsFriend_SceneManager::ChangePlayerNameButton);
  ok->gameObject().SetActive(false);  // until connected
  // Sits at the same spot as the OK button, {0, -100}, and starts visible while the button starts
  // hidden. The lobby is given both objects; showing them together would draw one over the other.
  lobby.connectingNotice = &kit::Label("Connecting", *panel, "CONNECTING…", 52, Anchor::Center(), {0, -100},
                                       {820, 100}, palette::kMuted)->gameObject();
  lobby.playerNameInput = field;
  lobby.lobbyConnectButton = &ok->gameObject();
  panels.ChangePlayerName = RectOf(panel);
  panels.New_PlayerName = field->textComponent.get();
}

// The hub of the lobby: its four buttons all go to the panel manager, and the lobby controller is
// not needed here. The name label starts empty and is handed to the manager, which is why it has
// no entry in the scene's list of translated labels.
void MainPanel(GameObject& canvas, VsFriend_SceneManager& panels) {
  GameObject* panel = parts::Card("MainMenu", canvas, "PLAY A FRIEND", {2000, 0});
  kit::Label("NameCaption", *panel, "NAME", 48, Anchor::Center(), {0, 420}, {820, 80}, palette::kMuted);
  Text* name = kit::Label("PlayerName", *panel, "", 64, Anchor::Center(), {0, 340}, {820, 100}, Color::white());
  name->bold = true;
  name->bestFit = true;
  panels.PlayerName = name;
  Bound(kit::ArtButton("CreateRoom_Btn", *panel, "CREATE A ROOM", Anchor::Center(), {0, 120}, kWide, palette::kGo),
        panels, &VsFriend_SceneManager::CreateRoomIn);
  Bound(kit::ArtButton("OpenRooms_Btn", *panel, "OPEN ROOMS", Anchor::Center(), {0, -70}, kWide, palette::kCalm),
        panels, &VsFriend_SceneManager::JOIN_ROOM_JoinRoomListIn);
  Bound(kit::ArtButton("FindRoom_Btn", *panel, "FIND A ROOM", Anchor::Center(), {0, -260}, kWide, palette::kCalm),
        panels, &VsFriend_SceneManager::JOIN_SearchForROOM_In);
  Bound(kit::ArtButton("ChangeName_Btn", *panel, "CHANGE NAME", Anchor::Center(), {0, -450}, kWide, palette::kPanel),
        panels, &VsFriend_SceneManager::ChangePlayerNamePANEL_In);
  panels.MainMenu = RectOf(panel);
}

// Both buttons call the lobby rather than the panel manager, because making a room and giving up
// on it concern the matchmaking as well as the panel. The lobby follows the room name as it is
// typed, so its create method needs no argument.
void CreatePanel(GameObject& canvas, VsFriend_SceneManager& panels, CustomMatchmakingLobbyController& lobby) {
  GameObject* panel = parts::Card("CreateRoom", canvas, "CREATE A ROOM", {2000, 0});
  InputField* field = kit::TextField("RoomNameInput", *panel, "ROOM NAME", Anchor::Center(), {0, 200}, {820, 150},
                                     kRoomNameLimit);
  field->onValueChanged.AddListener([field, &lobby] { lobby.RoomNameInputChanged(field->text); });
  Bound(kit::ArtButton("CreateRoomConfirm_Btn", *panel, "CREATE", Anchor::Center(), {0, -100}, {520, 150},
                       palette::kGo),
        lobby, &CustomMatchmakingLobbyController::CreateRoomOnClick);
  Bound(kit::ArtButton("CreateRoomCancel_Btn", *panel, "CANCEL", Anchor::Center(), {0, -290}, {520, 150},
                       palette::kStop),
        lobby, &CustomMatchmakingLobbyController::MatchmakingCancelOnClick);
  panels.CreateRoom = RectOf(panel);
}

// Parked above the screen instead of beside it. The list is 860 tall around y -20, so it spans 410
// down to -450; the hint above it ends at 420 and the back button below starts at -485. A taller
// list would run into one of them.
void ListPanel(GameObject& canvas, VsFriend_SceneManager& panels, CustomMatchmakingLobbyController& lobby) {
  GameObject* panel = parts::Card("JoinRoomList", canvas, "OPEN ROOMS", {0, 2400});
  lobby.noRoomsHint = &kit::Label("NoRooms", *panel, "NO OPEN ROOMS YET", 48, Anchor::Center(), {0, 460}, {820, 80},
                                  palette::kMuted)->gameObject();
  lobby.roomsContainer = kit::ScrollingColumn("RoomsContainerView", "RoomsContainer", *panel, {0, -20}, {880, 860}, palette::kShade, 16);
  // The template hangs on the panel and not in the rooms container, so the container holds nothing
  // but real rows and can be emptied without losing the template.
  lobby.roomListingPrefab = RoomListingTemplate(*panel);
  Bound(kit::ArtButton("JoinListBack_Btn", *panel, "BACK", Anchor::Center(), {0, -560}, {520, 150}, palette::kStop),
        panels, &VsFriend_SceneManager::JOIN_ROOM_JoinRoomListOut);
  panels.JoinRoomList = RectOf(panel);
}

// Parked at 4500, beyond the list panel's 2400, so the two do not lie on each other while both are
// away. Unlike in the create panel no listener follows the typing: the manager is handed the
// field's text component to read the name from.
void SearchPanel(GameObject& canvas, VsFriend_SceneManager& panels) {
  GameObject* panel = parts::Card("JoinRoomSearch", canvas, "FIND A ROOM", {0, 4500});
  InputField* field = kit::TextField("RoomSearchInput", *panel, "ROOM NAME", Anchor::Center(), {0, 200}, {820, 150},
                                     kRoomNameLimit);
  Bound(kit::ArtButton("Search_Btn", *panel, "SEARCH", Anchor::Center(), {0, -100}, {520, 150}, palette::kGo), panels,
        &VsFriend_SceneManager::JoinRoomOnClick_Input_Search);
  Bound(kit::ArtButton("SearchBack_Btn", *panel, "BACK", Anchor::Center(), {0, -290}, {520, 150}, palette::kStop),
        panels, &VsFriend_SceneManager::JOIN_SearchForROOM_Out);
  panels.JoinRoomSearch = RectOf(panel);
  panels.EnterRoomNameSearch = field->textComponent.get();
}

// One panel for every way of failing to make or join a room. The six messages share the same spot
// and all start hidden, so exactly one should be switched on when the panel comes in, and the one
// shown before switched off. A new reason needs its own message, a field in the manager and an
// entry in the scene's label list.
void SorryPanel(GameObject& canvas, VsFriend_SceneManager& panels) {
  GameObject* panel = parts::Card("Sorry_JoinRoomErrorSearch", canvas, "SORRY", {4000, 0});
  panels.NotListedMessage = parts::Message("NotListed", *panel, "THERE IS NO ROOM WITH THIS NAME.", 150);
  panels.NameTakenMessage = parts::Message("NameTaken", *panel, "A ROOM WITH THIS NAME ALREADY EXISTS.", 150);
  panels.NotFoundMessage = parts::Message("RoomGone", *panel, "THIS ROOM IS GONE.", 150);
  panels.FullMessage = parts::Message("RoomFull", *panel, "THIS ROOM IS FULL.", 150);
  panels.ClosedMessage = parts::Message("RoomClosed", *panel, "THIS ROOM IS CLOSED.", 150);
  panels.FailedMessage = parts::Message("RoomUnreachable", *panel, "THE ROOM COULD NOT BE REACHED.", 150);
  Bound(kit::ArtButton("SorryOk_Btn", *panel, "OK", Anchor::Center(), {0, -250}, {520, 150}, palette::kGo), panels,
        &VsFriend_SceneManager::Sorry_JoinRoomErrorSearchOut_NOMAINMENU);
  panels.Sorry_JoinRoomErrorSearch = RectOf(panel);
}

// The room controller sits on the panel itself and gets both buttons; the manager is given only
// the panel's rectangle, to move it.
void RoomPanel(GameObject& canvas, VsFriend_SceneManager& panels) {
  GameObject* panel = parts::Card("RoomPanel", canvas, "ROOM", {0, -2200});
  auto* room = panel->AddComponent<CustomMatchmakingRoomController>();
  Text* name = kit::Label("RoomNameDisplay", *panel, "", 64, Anchor::Center(), {0, 470}, {820, 100}, Color::white());
  name->bold = true;
  name->bestFit = true;
  room->roomNameDisplay = name;
  kit::Label("PlayersCaption", *panel, "PLAYERS", 48, Anchor::Center(), {0, 370}, {820, 80}, palette::kMuted);
  room->playersContainer = kit::ScrollingColumn("PlayersContainerView", "PlayersContainer", *panel, {0, 60}, {800, 500}, palette::kShade, 16);
  room->playerListingPrefab = PlayerListingTemplate(*panel);
  Button* start = Bound(kit::ArtButton("StartGame_Btn", *panel, "START", Anchor::Center(), {0, -330}, {560, 150},
                                       palette::kGo),
                        *room, &CustomMatchmakingRoomController::StartGameOnClick);
  // Hidden for everyone at first, since only the master may start the race. The controller gets
  // the object below to show it.
  start->gameObject().SetActive(false);
  room->startButton = &start->gameObject();
  Bound(kit::ArtButton("RoomBack_Btn", *panel, "BACK", Anchor::Center(), {0, -520}, {560, 150}, palette::kStop),
        *room, &CustomMatchmakingRoomController::BackOnClick);
  panels.RoomPanel = RectOf(panel);
}

}  // namespace

// The manager and the lobby are made first because the panel functions fill their fields and bind
// buttons to them. The lobby has an object of its own outside the canvas, so it does not depend on
// any panel. Children made later draw over earlier ones, so the sorry panel lies over the other
// panels and the home button over them all.
void BuildPhotonFriendGameScene() {
  GameObject* canvas = parts::Screen("LobbyCanvas");
  auto* panels = canvas->AddComponent<VsFriend_SceneManager>();
  auto* lobby = GameObject::Create("MatchmakingLobby")->AddComponent<CustomMatchmakingLobbyController>();
  lobby->gameVersion = 1;

  MainPanel(*canvas, *panels);
  CreatePanel(*canvas, *panels, *lobby);
  ListPanel(*canvas, *panels, *lobby);
  SearchPanel(*canvas, *panels);
  RoomPanel(*canvas, *panels);
  NamePanel(*canvas, *panels, *lobby);
  SorryPanel(*canvas, *panels);
  Bound(parts::HomeButton("Home_Btn", *canvas), *panels, &VsFriend_SceneManager::HomeButton);

  namespace k = text_keys;
  // Each path is made of object names from the canvas down, so the panels must already exist, and
  // renaming an object above means changing its path here. Labels filled while running, such as
  // MainMenu/PlayerName and RoomPanel/RoomNameDisplay, stay out of the list, as a key would put
  // fixed text in their place.
  kit::LocaliseLabels(*canvas, {{"ChangePlayerName/Title", k::YourName},
                                {"ChangePlayerName/NameInput/Placeholder", k::NamePlaceholder},
                                {"ChangePlayerName/NameOk_Btn/Text", k::Ok},
                                {"ChangePlayerName/Connecting", k::Connecting},
                                {"MainMenu/Title", k::FriendTitle},
                                {"MainMenu/NameCaption", k::NameCaption},
                                {"MainMenu/CreateRoom_Btn/Text", k::CreateRoom},
                                {"MainMenu/OpenRooms_Btn/Text", k::OpenRooms},
                                {"MainMenu/FindRoom_Btn/Text", k::FindRoom},
                                {"MainMenu/ChangeName_Btn/Text", k::ChangeName},
                                {"CreateRoom/Title", k::CreateRoom},
                                {"CreateRoom/RoomNameInput/Placeholder", k::RoomNamePlaceholder},
                                {"CreateRoom/CreateRoomConfirm_Btn/Text", k::Create},
                                {"CreateRoom/CreateRoomCancel_Btn/Text", k::Cancel},
                                {"JoinRoomList/Title", k::OpenRooms},
                                {"JoinRoomList/NoRooms", k::NoRooms},
                                {"JoinRoomList/JoinListBack_Btn/Text", k::Back},
                                {"JoinRoomSearch/Title", k::FindRoom},
                                {"JoinRoomSearch/RoomSearchInput/Placeholder", k::RoomNamePlaceholder},
                                {"JoinRoomSearch/Search_Btn/Text", k::Search},
                                {"JoinRoomSearch/SearchBack_Btn/Text", k::Back},
                                {"Sorry_JoinRoomErrorSearch/Title", k::SorryTitle},
                                {"Sorry_JoinRoomErrorSearch/NotListed", k::NotListed},
                                {"Sorry_JoinRoomErrorSearch/NameTaken", k::NameTaken},
                                {"Sorry_JoinRoomErrorSearch/RoomGone", k::RoomGone},
                                {"Sorry_JoinRoomErrorSearch/RoomFull", k::RoomFull},
                                {"Sorry_JoinRoomErrorSearch/RoomClosed", k::RoomClosed},
                                {"Sorry_JoinRoomErrorSearch/RoomUnreachable", k::RoomUnreachable},
                                {"Sorry_JoinRoomErrorSearch/SorryOk_Btn/Text", k::Ok},
                                {"RoomPanel/Title", k::RoomTitle},
                                {"RoomPanel/PlayersCaption", k::Players},
                                {"RoomPanel/StartGame_Btn/Text", k::Start},
                                {"RoomPanel/RoomBack_Btn/Text", k::Back}});
  // Its labels are all key-based; the manager puts it in the game's language.
  kit::AddLanguageManager<LanguageManager_Photon>(*canvas, {});
}

}  // namespace scenes

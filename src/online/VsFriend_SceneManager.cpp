/*
 * Moves the friend lobby's panels by tweening them between the centre and a parking place off to
 * one side, and shows how a create or join request ended. RoomRequested stores the panel a request
 * came from in pending_, and RoomJoined and RoomRefused clear it, so it must be set before the
 * answer arrives. The plain Out methods bring the main menu back, while the NO_MAINMENU ones leave
 * it where it is because another panel takes its place.
 */
#include "online/VsFriend_SceneManager.h"

#include "online/CustomMatchmakingLobbyController.h"
#include "online/RoomSession.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/rooms/RoomClient.h"
#include "platform/scene/SceneManager.h"
#include "prefs/Keys.h"

using namespace engine;
using online::SlidePanel;

void VsFriend_SceneManager::Start() {
  SlidePanel(ChangePlayerName, {0, 0});
  inst = this;
  if (PlayerName) PlayerName->text = PlayerPrefs::GetString(prefs::keys::NickName);
}

void VsFriend_SceneManager::Update() {
  if (online::BackKeyDown()) HomeButton();
}

void VsFriend_SceneManager::ChangePlayerNameButton() {
  // Joining is skipped when already in the lobby, so the name can be changed repeatedly.
  if (!RoomClient::InLobby()) RoomClient::JoinLobby();
  if (PlayerName && New_PlayerName) PlayerName->text = New_PlayerName->text;
  ChangePlayerNamePANEL_Out();
}

void VsFriend_SceneManager::JoinRoomOnClick_Input_Search() {
  if (!EnterRoomNameSearch) return;
  CustomMatchmakingLobbyController::JoinByName(EnterRoomNameSearch->text, Origin::JoinRoomSearch);
}

void VsFriend_SceneManager::HomeButton() {
  // No disconnect is asked for here, unlike in HomeButton_DisconnectAndLoad.
  online::LeaveRoomAndLobby();
  SceneManager::LoadScene("MainMenu");
}

void VsFriend_SceneManager::RoomJoined() {
  // Just the panel the request came from is slid away; with None there is nothing to clear and the
  // room panel simply slides in.
  switch (pending_) {
    case Origin::CreateRoom: CreateRoomOut_NO_MAINMENU(); break;
    case Origin::JoinRoomList: JOIN_ROOM_JoinRoomListOut_NO_MAINMENU(); break;
    case Origin::JoinRoomSearch: JOIN_ROOM_SearchForROOM_NO_MAINMENU(); break;
    case Origin::None: break;
  }
  pending_ = Origin::None;
  RoomPanelIN();
}

void VsFriend_SceneManager::RoomRefused(RoomFailure why) {
  // Clearing this keeps a later RoomJoined from acting on the refused request.
  pending_ = Origin::None;
  switch (why) {
    case RoomFailure::NameTaken: ShowOnly(NameTakenMessage); break;
    case RoomFailure::NotFound: ShowOnly(NotFoundMessage); break;
    case RoomFailure::Full: ShowOnly(FullMessage); break;
    case RoomFailure::Closed: ShowOnly(ClosedMessage); break;
    default: ShowOnly(FailedMessage); break;
  }
  Sorry_JoinRoomErrorSearchIn();
}

void VsFriend_SceneManager::NameNotListed() {
  ShowOnly(NotListedMessage);
  Sorry_JoinRoomErrorSearchIn();
}

// Compares object pointers, so one call both shows the wanted message and hides one left from an
// earlier refusal. Message objects not set in the scene are skipped.
void VsFriend_SceneManager::ShowOnly(const Ref<GameObject>& message) {
  for (const Ref<GameObject>* each :
       {&NotListedMessage, &NameTakenMessage, &NotFoundMessage, &FullMessage, &ClosedMessage, &FailedMessage}) {
    if (*each) (*each)->SetActive(each->get() == message.get());
  }
}

void VsFriend_SceneManager::ChangePlayerNamePANEL_In() {
  SlidePanel(ChangePlayerName, {0, 0});
  SlidePanel(MainMenu, {2000, 0});
}
void VsFriend_SceneManager::ChangePlayerNamePANEL_Out() {
  SlidePanel(ChangePlayerName, {-2000, 0});
  SlidePanel(MainMenu, {0, 0});
}
void VsFriend_SceneManager::CreateRoomIn() {
  SlidePanel(CreateRoom, {0, 0});
  SlidePanel(MainMenu, {-2000, 0});
}
void VsFriend_SceneManager::CreateRoomOut() {
  SlidePanel(CreateRoom, {2000, 0});
  SlidePanel(MainMenu, {0, 0});
}
void VsFriend_SceneManager::CreateRoomOut_NO_MAINMENU() { SlidePanel(CreateRoom, {2000, 0}); }
void VsFriend_SceneManager::JOIN_ROOM_JoinRoomListIn() {
  SlidePanel(JoinRoomList, {0, 0});
  SlidePanel(MainMenu, {-2000, 0});
}
void VsFriend_SceneManager::JOIN_ROOM_JoinRoomListOut() {
  SlidePanel(JoinRoomList, {0, 2400});
  SlidePanel(MainMenu, {0, 0});
}
void VsFriend_SceneManager::JOIN_ROOM_JoinRoomListOut_NO_MAINMENU() { SlidePanel(JoinRoomList, {0, 2400}); }
void VsFriend_SceneManager::JOIN_SearchForROOM_In() {
  SlidePanel(JoinRoomSearch, {0, 0});
  SlidePanel(MainMenu, {-2000, 0});
}
void VsFriend_SceneManager::JOIN_SearchForROOM_Out() {
  SlidePanel(JoinRoomSearch, {0, 4500});
  SlidePanel(MainMenu, {0, 0});
}
void VsFriend_SceneManager::JOIN_ROOM_SearchForROOM_NO_MAINMENU() { SlidePanel(JoinRoomSearch, {0, 4500}); }
// The menu goes to -4000, twice as far as for the other panels. The matching Out leaves it there,
// and it returns when the panel underneath closes through its own Out method.
void VsFriend_SceneManager::Sorry_JoinRoomErrorSearchIn() {
  SlidePanel(Sorry_JoinRoomErrorSearch, {0, 0});
  SlidePanel(MainMenu, {-4000, 0});
}
void VsFriend_SceneManager::Sorry_JoinRoomErrorSearchOut_NOMAINMENU() {
  SlidePanel(Sorry_JoinRoomErrorSearch, {4000, 0});
}
void VsFriend_SceneManager::RoomPanelIN() {
  SlidePanel(RoomPanel, {0, 0});
  SlidePanel(MainMenu, {-2000, 0});
}
void VsFriend_SceneManager::RoomPanelOut() {
  SlidePanel(RoomPanel, {0, -2200});
  SlidePanel(MainMenu, {0, 0});
}

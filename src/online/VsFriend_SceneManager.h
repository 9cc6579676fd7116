#pragma once
// The friend lobby's sliding panels, and the search for a room by name.
//
// The room panel slides in only once the service has answered a create or
// a join with the room itself; a refusal shows the apology panel with the
// reason (one of its message objects), and closing it returns the player
// to the panel the request came from, which stayed where it was. The back
// key does what the home button does.
//
// Scene data: the panels, the labels PlayerName, New_PlayerName (the name
// field's text), EnterRoomNameSearch (the search field's text), and under
// the apology panel the message objects of the reasons.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/rooms/RoomTypes.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/state/ProcessState.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class VsFriend_SceneManager : public engine::Script<VsFriend_SceneManager> {
 public:
  engine::Ref<engine::RectTransform> MainMenu, ChangePlayerName, CreateRoom, JoinRoomList, RoomPanel, JoinRoomSearch,
      Sorry_JoinRoomErrorSearch;
  engine::Ref<engine::Text> PlayerName, New_PlayerName, EnterRoomNameSearch;
  // The apology panel's messages: a name never listed, and the service's
  // refusals (a name taken, no such room, full, closed, anything else).
  engine::Ref<engine::GameObject> NotListedMessage, NameTakenMessage, NotFoundMessage, FullMessage, ClosedMessage,
      FailedMessage;

  // Where the pending create or join was asked from.
  enum class Origin { None, CreateRoom, JoinRoomList, JoinRoomSearch };

  static inline engine::Ref<VsFriend_SceneManager> inst;

  void Start() override;
  void Update() override;

  void ChangePlayerNameButton();
  void JoinRoomOnClick_Input_Search();
  void HomeButton();

  // The lobby: a create or join was sent from `from`; its answer came.
  void RoomRequested(Origin from) { pending_ = from; }
  void RoomJoined();
  void RoomRefused(engine::RoomFailure why);
  void NameNotListed();

  void ChangePlayerNamePANEL_In();
  void ChangePlayerNamePANEL_Out();
  void CreateRoomIn();
  void CreateRoomOut();
  void CreateRoomOut_NO_MAINMENU();
  void JOIN_ROOM_JoinRoomListIn();
  void JOIN_ROOM_JoinRoomListOut();
  void JOIN_ROOM_JoinRoomListOut_NO_MAINMENU();
  void JOIN_SearchForROOM_In();
  void JOIN_SearchForROOM_Out();
  void JOIN_ROOM_SearchForROOM_NO_MAINMENU();
  void Sorry_JoinRoomErrorSearchIn();
  void Sorry_JoinRoomErrorSearchOut_NOMAINMENU();
  void RoomPanelIN();
  void RoomPanelOut();

 private:
  void ShowOnly(const engine::Ref<engine::GameObject>& message);
  Origin pending_ = Origin::None;

  static inline const engine::StaticValues statics_{inst};
};

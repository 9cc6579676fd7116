#pragma once
// The race scene opened outside a room (straight from the command line, as
// the demo driver and the tests do): it connects to the room service, joins
// any open room or opens one ("Room" and a number, for two players), and
// once a second player is in, the room's master closes the room and loads
// the race for both phones. Its home button leaves for the main menu.
//
// Scene data: StatusText, gameVersion (players of different versions never
// meet).
#include "platform/core/Ref.h"
#include "platform/rooms/RoomCallbacks.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/ui/Text.h"

class RaceQuickStart : public engine::Script<RaceQuickStart>, public engine::RoomCallbacks {
 public:
  engine::Ref<engine::Text> StatusText;
  int gameVersion = 1;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void HomeButton();

  void OnConnectedToMaster() override;
  void OnJoinRandomFailed(engine::RoomFailure code, const std::string& message) override;
  void OnCreateRoomFailed(engine::RoomFailure code, const std::string& message) override;
  void OnJoinedRoom() override;
  void OnPlayerEnteredRoom(const engine::NetPlayer& player) override;
  void OnDisconnected(engine::DisconnectCause cause) override;

 private:
  void CreateRoom();
  void StartWhenReady();
  void Show(const std::string& text);
};

/*
 * Presses lobby buttons the way a thumb would, with a pause between turns. Press runs every frame,
 * starts afresh when the active scene changes, then handles the waiting room itself or hands over
 * to FriendLobby. There step_ leads from confirming the name, through listening for rooms, to
 * awaiting an answer, and a refusal leads back to listening. Being in a room takes precedence over
 * the step.
 */
#include "autopilot/LobbyPilot.h"

#include "platform/core/GameObject.h"
#include "platform/random/Random.h"
#include "platform/rooms/RoomClient.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

namespace autopilot {

using namespace engine;

namespace {
constexpr double kThumbPause = 0.4;  // seconds between two presses, as a player's
constexpr double kStartAfter = 1.0;  // the start button shown this long before a press

// Hidden rows and the template are passed over; null means no list or no usable row, so the caller
// goes on listening or makes a room.
GameObject* FirstListedRoom() {
  GameObject* list = GameObject::Find("LobbyCanvas/JoinRoomList/RoomsContainerView/RoomsContainer");
  if (!list) return nullptr;
  for (Transform* child : list->transform.children()) {
    GameObject& row = child->gameObject();
    if (row.activeSelf() && !row.isTemplate()) return &row;
  }
  return nullptr;
}
}  // namespace

void LobbyPilot::Reset() {
  scene_.clear();
  step_ = Step::Name;
  listenUntil_ = nextPress_ = 0;
  startShownSince_ = -1;
}

// Only a press that succeeds starts the pause; a failed one can be retried next frame. The pause
// is tested in Press, not here, so one turn may press twice.
bool LobbyPilot::PressButton(const std::string& path, double now) {
  GameObject* go = GameObject::Find(path);
  Button* button = go ? go->GetComponent<Button>() : nullptr;
  if (!button || !button->IsPressable() || !button->Press()) return false;
  nextPress_ = now + kThumbPause;
  return true;
}

void LobbyPilot::Press() {
  const double now = Time::unscaledTime();
  const std::string& scene = SceneManager::activeSceneName();
  if (scene != scene_) {
    // Reset clears scene_ too, so the new name is stored after it; the other order would reset
    // every frame.
    Reset();
    scene_ = scene;
  }
  if (now < nextPress_) return;
  if (scene == "PhotonFriend_GameScene") return FriendLobby(now);
  if (scene != "WaitingScene") return;
  GameObject* start = GameObject::Find("WaitingCanvas/WaitingPanel/PlayButton");
  if (!start) {
    startShownSince_ = -1;
    return;
  }
  // Negative means not seen yet: a button first seen at 10.0 is pressed from 11.0 on.
  if (startShownSince_ < 0) startShownSince_ = now;
  if (now - startShownSince_ >= kStartAfter) PressButton("WaitingCanvas/WaitingPanel/PlayButton", now);
}

void LobbyPilot::FriendLobby(double now) {
  if (RoomClient::InRoom()) {
    const CurrentRoom* room = RoomClient::currentRoom();
    if (RoomClient::IsMasterClient() && room && room->playerCount() >= 2) {
      if (startShownSince_ < 0) startShownSince_ = now;
      if (now - startShownSince_ >= kStartAfter) PressButton("LobbyCanvas/RoomPanel/StartGame_Btn", now);
    }
    return;
  }
  startShownSince_ = -1;
  switch (step_) {
    case Step::Name:
      if (PressButton("LobbyCanvas/ChangePlayerName/NameOk_Btn", now)) {
        step_ = Step::Listen;
        listenUntil_ = now + Random::Range(1.5f, 3.5f);
      }
      return;
    case Step::Listen:
      if (GameObject* room = FirstListedRoom()) {
        PressButton("LobbyCanvas/MainMenu/OpenRooms_Btn", now);
        if (room->GetComponent<Button>()->Press()) step_ = Step::Asked;
        return;
      }
      // A listed room is taken at once, but with listening begun at 20.0 and 2.5 drawn, none is
      // made before 22.5.
      if (now < listenUntil_) return;
      if (GameObject* field = GameObject::Find("LobbyCanvas/CreateRoom/RoomNameInput")) {
        PressButton("LobbyCanvas/MainMenu/CreateRoom_Btn", now);
        field->GetComponent<InputField>()->Type(RoomClient::NickName() + "'s room");
        if (PressButton("LobbyCanvas/CreateRoom/CreateRoomConfirm_Btn", now)) step_ = Step::Asked;
      }
      return;
    case Step::Asked:
      // A refusal leaves the apology up: close it and look again.
      if (RoomClient::IsConnectedAndReady() && PressButton("LobbyCanvas/Sorry_JoinRoomErrorSearch/SorryOk_Btn", now)) {
        step_ = Step::Listen;
        listenUntil_ = now + Random::Range(1.5f, 3.5f);
      }
      return;
  }
}

}  // namespace autopilot

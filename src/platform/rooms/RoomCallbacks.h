#pragma once
// The room service's callbacks. A component derives from this and
// registers itself while enabled (RoomClient::AddCallbackTarget in OnEnable,
// RemoveCallbackTarget in OnDisable). Every callback runs on the main
// thread, at the input moment of a frame, in the order the events arrived.
#include <string>
#include <vector>

#include "platform/rooms/RoomTypes.h"

namespace engine {

class RoomCallbacks {
 public:
  virtual ~RoomCallbacks() = default;
  virtual void OnConnectedToMaster() {}
  virtual void OnJoinedLobby() {}
  virtual void OnLeftLobby() {}
  // The rooms that changed (on joining the lobby: every visible room).
  virtual void OnRoomListUpdate(const std::vector<RoomListEntry>& /*rooms*/) {}
  virtual void OnCreatedRoom() {}
  virtual void OnCreateRoomFailed(RoomFailure /*code*/, const std::string& /*message*/) {}
  virtual void OnJoinedRoom() {}
  virtual void OnJoinRoomFailed(RoomFailure /*code*/, const std::string& /*message*/) {}
  virtual void OnJoinRandomFailed(RoomFailure /*code*/, const std::string& /*message*/) {}
  virtual void OnLeftRoom() {}
  virtual void OnPlayerEnteredRoom(const NetPlayer& /*player*/) {}
  virtual void OnPlayerLeftRoom(const NetPlayer& /*player*/) {}
  virtual void OnMasterClientSwitched(const NetPlayer& /*newMaster*/) {}
  virtual void OnDisconnected(DisconnectCause /*cause*/) {}
};

}  // namespace engine

#pragma once
// The client of our room service (server/rooms, docs/rooms-protocol.md).
//
// Everything runs on the main thread: the frame loop calls Service() at
// its input moment, which pumps ENet and runs the callbacks of what
// arrived, in order. Requests are sent at once; their answers come as
// callbacks (RoomCallbacks) in a later frame.
//
// Scene sync: with AutomaticallySyncScene on, the master's LoadLevel loads
// the scene on every phone of the room, and a late joiner loads the room's
// current scene. While such a load is in progress, incoming messages are
// held and run once the scene is built, so the faster phone's objects and
// calls reach the slower phone's new scene instead of its old one.
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/rooms/NetworkView.h"
#include "platform/rooms/RoomCallbacks.h"
#include "platform/rooms/RoomTypes.h"

namespace engine {

class RoomClient {
 public:
  enum class State { Disconnected, Connecting, ConnectedToMaster, Joining, InRoom, Leaving, Disconnecting };

  // Connects to the setting "rooms.address" (default 127.0.0.1:48231) as
  // the application "rooms.appId" (default "tarmacrush") and GameVersion.
  // False (and nothing happens) when already connected or the address is
  // not HOST:PORT.
  static bool ConnectUsingSettings();
  static void Disconnect();

  static void SetGameVersion(const std::string& version);
  static const std::string& GameVersion();
  static void SetNickName(const std::string& name);
  static const std::string& NickName();

  static State state();
  static bool IsConnected();           // a connection exists, whatever its stage
  static bool IsConnectedAndReady();   // connected to the service and free to ask
  static bool InLobby();
  static bool InRoom();
  static bool IsMasterClient();
  static const CurrentRoom* currentRoom();  // nullptr outside a room
  static NetPlayer LocalPlayer();
  static DisconnectCause lastDisconnectCause();

  static bool JoinLobby();
  static bool LeaveLobby();
  static bool JoinRandomRoom();
  static bool CreateRoom(const std::string& name, const RoomOptions& options);
  static bool JoinRoom(const std::string& name);
  static bool LeaveRoom();
  // Master only: open or close the current room to new players, show or
  // hide it in the lobby.
  static bool SetRoomOpen(bool open);

  static inline bool AutomaticallySyncScene = false;
  // The master loads `scene` here and, with AutomaticallySyncScene, on
  // every other phone of the room; elsewhere a plain local load.
  static void LoadLevel(const std::string& scene);

  // Templates of networked objects by path ("PhotonPrefabs/PhotonPlayer"),
  // registered by the scenes that build them. The root must carry a
  // NetworkView.
  static void RegisterTemplate(const std::string& path, GameObject& templateRoot);
  // Creates the local player's copy here and on the other phones (and for
  // later joiners). nullptr outside a room, for an unknown template, or
  // when this player has no view ids left.
  static GameObject* Instantiate(const std::string& path, Vector3 position, float rotationZ = 0,
                                 NetValues data = {});
  // Destroys a networked object this player owns, here and everywhere.
  static void Destroy(GameObject& object);

  static void AddCallbackTarget(RoomCallbacks* target);
  static void RemoveCallbackTarget(RoomCallbacks* target);

  // The frame loop: pumps ENet, runs callbacks and held messages.
  static void Service();
  // Drops the connection at once and forgets everything (Engine::Reset).
  static void Reset();

 private:
  friend class NetworkView;
  friend class NetworkTransform;
  static void SendRpc(const NetworkView& view, const std::string& method, RpcTarget target, NetValues args);
  // The owner's pose on the unreliable channel.
  static void SendTransform(const NetworkView& view, Vector3 position, float rotationZ);
  static void AddView(NetworkView& view);
  static void RemoveView(const NetworkView& view);
};

}  // namespace engine

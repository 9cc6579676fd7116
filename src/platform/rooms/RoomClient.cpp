/*
 * Keeps one connection to the room server over ENet and turns what arrives into callbacks and
 * scene objects. Requests check the shared Session, change its state and send a message; Service
 * receives the answers, decodes them into the inbox and hands them one by one to Dispatch.
 * Handlers update the Session before they tell the callback targets, so a callback sees the new
 * state. A scene load sets a hold that stops the inbox, and Service lifts it once the scene count
 * has grown. Sending needs a peer past the Connecting stage, and losing the connection ends in
 * Closed.
 */
#include "platform/rooms/RoomClient.h"

#include <enet/enet.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <unordered_map>
#include <utility>

#include "platform/app/Settings.h"
#include "platform/log/Debug.h"
#include "platform/rooms/NetworkTransform.h"
#include "platform/scene/SceneManager.h"
#include "platform/state/ProcessState.h"
#include "protocol/Codec.h"

namespace engine {
namespace {

constexpr const char* kDefaultAddress = "127.0.0.1:48231";

// The state behind the static RoomClient calls. A non-null host means an attempt or a connection
// exists, which is what ConnectUsingSettings tests.
struct Session {
  ENetHost* host = nullptr;
  ENetPeer* peer = nullptr;
  RoomClient::State state = RoomClient::State::Disconnected;
  DisconnectCause cause = DisconnectCause::None;
  // Set by Disconnect, so that the later ENet event is reported as the client's own choice and not
  // as a timeout.
  bool disconnectAsked = false;
  bool inLobby = false;
  std::string gameVersion;
  std::string nickName;
  bool inRoom = false;
  CurrentRoom room;
  // The actor numbers of the local player and the master; both are 0 outside a room.
  int self = 0;
  int master = 0;
  // The next offset to try within this player's own range of view ids; starts at 1.
  int nextView = 1;
  // Messages waiting for a scene load to finish (and, while one runs,
  // everything that arrives after it).
  std::deque<rooms::ServerMessage> inbox;
  // While true, Service keeps receiving into the inbox but dispatches nothing from it.
  bool holding = false;
  std::size_t scenesBefore = 0;  // scenes loaded when the hold began
  // Raw pointers, not owned: a target has to be removed before it is destroyed.
  std::vector<RoomCallbacks*> targets;
  std::unordered_map<std::string, Ref<GameObject>> templates;
  std::unordered_map<int, Ref<NetworkView>> views;
};

Session& S() {
  static Session session;
  return session;
}

bool ParseAddress(const std::string& text, ENetAddress& address) {
  auto colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  std::string host = text.substr(0, colon);
  std::string port = text.substr(colon + 1);
  // At most five digits means at most 99999, so std::stoi cannot overflow before the range check
  // below.
  if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), ::isdigit)) return false;
  int number = std::stoi(port);
  if (number < 1 || number > 65535) return false;
  // Tries the text as a numeric IP first, and looks it up as a host name only when that fails.
  if (enet_address_set_host_ip(&address, host.c_str()) != 0 && enet_address_set_host(&address, host.c_str()) != 0) {
    return false;
  }
  address.port = static_cast<enet_uint16>(number);
  return true;
}

// Silently drops the message without a peer or while still connecting. Transforms go unreliably on
// the stream channel, since a newer pose replaces a lost one; the rest is sent reliably.
void Send(const rooms::ClientMessage& message) {
  Session& s = S();
  if (!s.peer || s.state == RoomClient::State::Connecting) return;
  std::string bytes = rooms::Encode(message);
  bool stream = std::holds_alternative<rooms::Transform>(message);
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), stream ? 0 : ENET_PACKET_FLAG_RELIABLE);
  // ENet takes over the packet only when the send succeeds, so a refused one must be destroyed
  // here or it leaks.
  if (enet_peer_send(s.peer, stream ? rooms::kStreamChannel : rooms::kReliableChannel, packet) != 0) {
    enet_packet_destroy(packet);
  }
}

// Each callback runs guarded: a target that throws is logged and the
// others still hear the event. Targets may (un)register during the call.
template <typename F>
void Tell(const char* what, F call) {
  // Walks a copy, because a callback that adds or removes targets would invalidate iterators into
  // the real list. A target added during the event first hears the next one.
  std::vector<RoomCallbacks*> targets = S().targets;
  for (RoomCallbacks* target : targets) {
    // A target removed by an earlier callback of this same event may already be destroyed, so it
    // is looked up again before the call.
    if (std::find(S().targets.begin(), S().targets.end(), target) == S().targets.end()) continue;
    try {
      call(*target);
    } catch (const std::exception& e) {
      Debug::LogError(std::string("Room callback ") + what + " failed: " + e.what());
    }
  }
}

// Reads self and master from the Session, so both must be set before it is used; OnJoined does
// that first.
NetPlayer PlayerOf(const rooms::PlayerInfo& info) {
  const Session& s = S();
  return {info.number, info.nickname, info.number == s.self, info.number == s.master};
}

// Returns a copy that outlives the player's removal from the list. An unknown number gives a
// player with that number and an empty name.
NetPlayer FindPlayer(int number) {
  for (const NetPlayer& p : S().room.players) {
    if (p.actorNumber == number) return p;
  }
  return {number, "", false, false};
}

void MarkMaster() {
  Session& s = S();
  for (NetPlayer& p : s.room.players) p.isMasterClient = p.actorNumber == s.master;
}

// The scene count is taken before the load is requested, since Service recognises the finished
// load by a higher count.
void HoldForScene(const std::string& scene) {
  Session& s = S();
  Debug::Log("Loading the room's scene \"" + scene + "\"");
  s.holding = true;
  s.scenesBefore = SceneManager::loadedScenes().size();
  SceneManager::LoadScene(scene);
}

// Clears the room but not the connection: with a peer the client is free to ask again, without one
// it is Disconnected. Runs no callbacks; the callers do that afterwards.
void LeftRoomLocally() {
  Session& s = S();
  s.inRoom = false;
  s.room = {};
  s.self = 0;
  s.master = 0;
  s.state = s.peer ? RoomClient::State::ConnectedToMaster : RoomClient::State::Disconnected;
}

// Takes the rotation about z alone, in degrees: z = w = 0.7071 gives 2 * 45 = 90. QuatFromZ is the
// inverse: 90 degrees makes half 0.7854 radians, and its sine and cosine are both 0.7071.
float ZFromQuat(const rooms::Quat& q) { return 2.0f * std::atan2(q[2], q[3]) * 180.0f / 3.14159265f; }
rooms::Quat QuatFromZ(float degrees) {
  float half = degrees * 3.14159265f / 360.0f;
  return {0, 0, std::sin(half), std::cos(half)};
}

// Makes the copy with its view's id, owner and data already in place, so
// the copy's components see them from their Awake on.
GameObject* MakeCopy(const std::string& path, int viewId, int owner, Vector3 position, float rotationZ,
                                 const NetValues& data) {
  Session& s = S();
  auto found = s.templates.find(path);
  if (found == s.templates.end() || !found->second) {
    Debug::LogError("No networked template \"" + path + "\"");
    return nullptr;
  }
  GameObject& original = *found->second;
  NetworkView* view = original.GetComponent<NetworkView>();
  if (!view) {
    Debug::LogError("The networked template \"" + path + "\" has no NetworkView");
    return nullptr;
  }
  // The template's own view carries the new identity while it is being copied, then gets its old
  // one back; otherwise the template would keep the id and owner of its last copy.
  int keptId = view->viewId;
  int keptOwner = view->ownerActorNumber();
  NetValues keptData = view->instantiationData;
  view->AssignIdentity(viewId, owner, data);
  GameObject* copy = engine::Instantiate(original, position, {0, 0, rotationZ});
  view->AssignIdentity(keptId, keptOwner, std::move(keptData));
  return copy;
}

void OnJoined(const rooms::Joined& m) {
  Session& s = S();
  // Must be read before the state changes below. Being alone in the room just joined means this
  // client created it.
  bool created = s.state == RoomClient::State::Joining && m.players.size() == 1;
  s.inRoom = true;
  s.inLobby = false;
  s.state = RoomClient::State::InRoom;
  s.self = m.self;
  s.master = m.master;
  s.nextView = 1;
  // The player list starts empty and is filled on the next line, where PlayerOf can already tell
  // the local player and the master.
  s.room = {m.room.name, m.room.maxPlayers, m.room.open, m.room.visible, {}};
  for (const auto& p : m.players) s.room.players.push_back(PlayerOf(p));
  if (created) Tell("OnCreatedRoom", [](RoomCallbacks& t) { t.OnCreatedRoom(); });
  Tell("OnJoinedRoom", [](RoomCallbacks& t) { t.OnJoinedRoom(); });
  // A late joiner follows the room to its scene; the objects kept for it
  // are made once that scene is built.
  for (auto it = m.objects.rbegin(); it != m.objects.rend(); ++it) s.inbox.push_front(*it);
  if (RoomClient::AutomaticallySyncScene && !m.scene.empty() && m.scene != SceneManager::activeSceneName()) {
    HoldForScene(m.scene);
  }
}

void OnFailed(const rooms::Failed& m) {
  Session& s = S();
  // Done before the callbacks, so that a target can answer a failed random join with CreateRoom at
  // once; Ready would refuse it while still Joining.
  if (s.state == RoomClient::State::Joining) s.state = RoomClient::State::ConnectedToMaster;
  std::string text = rooms::FailureName(m.why);
  switch (m.op) {
    case rooms::Op::CreateRoom:
      return Tell("OnCreateRoomFailed", [&](RoomCallbacks& t) { t.OnCreateRoomFailed(m.why, text); });
    case rooms::Op::JoinRandom:
      return Tell("OnJoinRandomFailed", [&](RoomCallbacks& t) { t.OnJoinRandomFailed(m.why, text); });
    default: return Tell("OnJoinRoomFailed", [&](RoomCallbacks& t) { t.OnJoinRoomFailed(m.why, text); });
  }
}

void OnInstantiated(const rooms::Instantiated& m) {
  Session& s = S();
  // A view id already present is ignored, so a repeated message makes no second copy.
  if (!s.inRoom || s.views.count(m.viewId)) return;
  MakeCopy(m.templatePath, m.viewId, m.owner, {m.position[0], m.position[1], m.position[2]}, ZFromQuat(m.rotation),
           m.data);
}

// A call whose view is not registered is logged and dropped, not kept for later.
void OnRpc(const rooms::RpcCall& m) {
  auto found = S().views.find(m.viewId);
  if (found == S().views.end() || !found->second) {
    Debug::LogWarning("Remote call " + m.method + " for a view that is not here (" + std::to_string(m.viewId) + ")");
    return;
  }
  found->second->Invoke(m.method, m.sender, m.args);
}

// Runs one message to its end, callbacks included. A return inside the visitor skips only the rest
// of that message.
void Dispatch(const rooms::ServerMessage& message) {
  Session& s = S();
  std::visit(
      [&](const auto& m) {
        using T = std::decay_t<decltype(m)>;
        if constexpr (std::is_same_v<T, rooms::Welcome>) {
          s.state = RoomClient::State::ConnectedToMaster;
          Tell("OnConnectedToMaster", [](RoomCallbacks& t) { t.OnConnectedToMaster(); });
        } else if constexpr (std::is_same_v<T, rooms::RoomList>) {
          std::vector<RoomListEntry> rooms;
          for (const auto& r : m.rooms) rooms.push_back({r.name, r.players, r.maxPlayers, r.open, r.visible});
          // A full list marks the entry into the lobby, so joining is announced before its rooms
          // are delivered.
          if (m.full) Tell("OnJoinedLobby", [](RoomCallbacks& t) { t.OnJoinedLobby(); });
          Tell("OnRoomListUpdate", [&](RoomCallbacks& t) { t.OnRoomListUpdate(rooms); });
        } else if constexpr (std::is_same_v<T, rooms::Joined>) {
          OnJoined(m);
        } else if constexpr (std::is_same_v<T, rooms::Failed>) {
          OnFailed(m);
        } else if constexpr (std::is_same_v<T, rooms::PlayerEntered>) {
          if (!s.inRoom) return;
          NetPlayer player = PlayerOf(m.player);
          s.room.players.push_back(player);
          Tell("OnPlayerEnteredRoom", [&](RoomCallbacks& t) { t.OnPlayerEnteredRoom(player); });
        } else if constexpr (std::is_same_v<T, rooms::PlayerLeft>) {
          if (!s.inRoom) return;
          // The player is copied out before the erase, so callbacks get the name while the room's
          // list no longer holds them.
          NetPlayer player = FindPlayer(m.number);
          std::erase_if(s.room.players, [&](const NetPlayer& p) { return p.actorNumber == m.number; });
          Tell("OnPlayerLeftRoom", [&](RoomCallbacks& t) { t.OnPlayerLeftRoom(player); });
        } else if constexpr (std::is_same_v<T, rooms::MasterSwitched>) {
          if (!s.inRoom) return;
          s.master = m.number;
          // The flags are renewed before FindPlayer copies the new master, so the copy handed to
          // the callbacks is already marked.
          MarkMaster();
          NetPlayer master = FindPlayer(m.number);
          Tell("OnMasterClientSwitched", [&](RoomCallbacks& t) { t.OnMasterClientSwitched(master); });
        } else if constexpr (std::is_same_v<T, rooms::RoomChanged>) {
          s.room.isOpen = m.open;
          s.room.isVisible = m.visible;
        } else if constexpr (std::is_same_v<T, rooms::SceneLoad>) {
          if (s.inRoom && RoomClient::AutomaticallySyncScene) HoldForScene(m.scene);
        } else if constexpr (std::is_same_v<T, rooms::Instantiated>) {
          OnInstantiated(m);
        } else if constexpr (std::is_same_v<T, rooms::Destroyed>) {
          auto found = s.views.find(m.viewId);
          if (found != s.views.end() && found->second) engine::Destroy(found->second->gameObject());
        } else if constexpr (std::is_same_v<T, rooms::RpcCall>) {
          OnRpc(m);
        } else if constexpr (std::is_same_v<T, rooms::TransformUpdate>) {
          auto found = s.views.find(m.viewId);
          // Only the owner's poses are applied. An update for a missing view is dropped without a
          // warning.
          if (found == s.views.end() || !found->second || found->second->ownerActorNumber() != m.sender) return;
          const Vector3 position{m.position[0], m.position[1], m.position[2]};
          // An object with a NetworkTransform passes the pose to that component; without one the
          // pose is set directly.
          if (auto* stream = found->second->gameObject().template GetComponent<NetworkTransform>()) {
            stream->Receive(position, ZFromQuat(m.rotation));
            return;
          }
          Transform& t = found->second->transform();
          t.SetPosition(position);
          t.SetEulerAngles({0, 0, ZFromQuat(m.rotation)});
        } else if constexpr (std::is_same_v<T, rooms::LeftRoom>) {
          LeftRoomLocally();
          Tell("OnLeftRoom", [](RoomCallbacks& t) { t.OnLeftRoom(); });
        }
      },
      message);
}

// Everything is cleared before the callbacks run, so one of them may connect again. Someone in a
// room hears OnLeftRoom first, then OnDisconnected. Destroying the host frees its peer too, so
// both pointers are cleared together.
void Closed(DisconnectCause cause) {
  Session& s = S();
  if (s.host) enet_host_destroy(s.host);
  s.host = nullptr;
  s.peer = nullptr;
  // Saved first, because LeftRoomLocally resets the flag.
  bool wasInRoom = s.inRoom;
  LeftRoomLocally();
  s.state = RoomClient::State::Disconnected;
  s.inLobby = false;
  s.inbox.clear();
  s.holding = false;
  s.cause = cause;
  if (wasInRoom) Tell("OnLeftRoom", [](RoomCallbacks& t) { t.OnLeftRoom(); });
  Tell("OnDisconnected", [&](RoomCallbacks& t) { t.OnDisconnected(cause); });
}

bool Ready() {
  RoomClient::State state = S().state;
  return state == RoomClient::State::ConnectedToMaster;
}

}  // namespace

bool RoomClient::ConnectUsingSettings() {
  // ENet is initialised once, on the first call; the result is kept, so a failure makes later
  // calls return false too.
  static const bool started = enet_initialize() == 0;
  Session& s = S();
  if (!started || s.host) return false;
  ENetAddress address{};
  std::string text = Settings::GetString("rooms.address", kDefaultAddress);
  if (!ParseAddress(text, address)) {
    Debug::LogError("The setting rooms.address is not HOST:PORT: \"" + text + "\"");
    return false;
  }
  s.host = enet_host_create(nullptr, 1, rooms::kChannelCount, 0, 0);
  if (!s.host) return false;
  s.peer = enet_host_connect(s.host, &address, rooms::kChannelCount, 0);
  if (!s.peer) {
    enet_host_destroy(s.host);
    s.host = nullptr;
    return false;
  }
  // A lost server is noticed within a few seconds, not ENet's half minute.
  enet_peer_timeout(s.peer, 0, 3000, 8000);
  s.state = State::Connecting;
  s.cause = DisconnectCause::None;
  s.disconnectAsked = false;
  return true;
}

void RoomClient::Disconnect() {
  Session& s = S();
  if (!s.peer) return;
  s.disconnectAsked = true;
  // No connection is established yet, so it closes at once and the callbacks run inside this call.
  // Otherwise Closed waits for the disconnect event in Service.
  if (s.state == State::Connecting) return Closed(DisconnectCause::ClientDisconnect);
  s.state = State::Disconnecting;
  enet_peer_disconnect(s.peer, static_cast<enet_uint32>(DisconnectCause::ClientDisconnect));
}

void RoomClient::SetGameVersion(const std::string& version) { S().gameVersion = version; }
const std::string& RoomClient::GameVersion() { return S().gameVersion; }

void RoomClient::SetNickName(const std::string& name) {
  Session& s = S();
  s.nickName = name.substr(0, rooms::Limits::kNicknameBytes);
  // Before the connection is ready the name is only stored; the Hello message carries it to the
  // server.
  if (Ready() || s.inRoom) Send(rooms::SetNickname{s.nickName});
}
const std::string& RoomClient::NickName() { return S().nickName; }

RoomClient::State RoomClient::state() { return S().state; }
bool RoomClient::IsConnected() { return S().state != State::Disconnected; }
bool RoomClient::IsConnectedAndReady() { return Ready() || S().state == State::InRoom; }
bool RoomClient::InLobby() { return S().inLobby; }
bool RoomClient::InRoom() { return S().inRoom; }
// The room check matters: outside a room self and master are both 0 and would compare equal.
bool RoomClient::IsMasterClient() { return S().inRoom && S().self == S().master; }
const CurrentRoom* RoomClient::currentRoom() { return S().inRoom ? &S().room : nullptr; }
NetPlayer RoomClient::LocalPlayer() { return {S().self, S().nickName, true, IsMasterClient()}; }
DisconnectCause RoomClient::lastDisconnectCause() { return S().cause; }

bool RoomClient::JoinLobby() {
  if (!Ready()) return false;
  // Set at once, while OnJoinedLobby waits for the server's full list.
  S().inLobby = true;
  Send(rooms::JoinLobby{});
  return true;
}

bool RoomClient::LeaveLobby() {
  Session& s = S();
  if (!s.inLobby) return false;
  s.inLobby = false;
  Send(rooms::LeaveLobby{});
  // Runs inside this call, without waiting for an answer.
  Tell("OnLeftLobby", [](RoomCallbacks& t) { t.OnLeftLobby(); });
  return true;
}

bool RoomClient::JoinRandomRoom() {
  if (!Ready()) return false;
  // Joining makes Ready false, so a second room request is refused until Joined or Failed arrives.
  // CreateRoom and JoinRoom do the same.
  S().state = State::Joining;
  Send(rooms::JoinRandom{});
  return true;
}

bool RoomClient::CreateRoom(const std::string& name, const RoomOptions& options) {
  if (!Ready()) return false;
  S().state = State::Joining;
  Send(rooms::CreateRoom{name, options.maxPlayers, options.isVisible, options.isOpen});
  return true;
}

bool RoomClient::JoinRoom(const std::string& name) {
  if (!Ready()) return false;
  S().state = State::Joining;
  Send(rooms::JoinRoom{name});
  return true;
}

bool RoomClient::LeaveRoom() {
  Session& s = S();
  if (!s.inRoom) return false;
  // The client still counts as in the room until the server's LeftRoom message arrives.
  s.state = State::Leaving;
  Send(rooms::LeaveRoom{});
  return true;
}

bool RoomClient::SetRoomOpen(bool open) {
  Session& s = S();
  if (!IsMasterClient()) return false;
  // The local copy changes at once. The message carries both flags, so the current visibility is
  // sent along unchanged.
  s.room.isOpen = open;
  Send(rooms::SetRoomProperties{open, s.room.isVisible});
  return true;
}

void RoomClient::LoadLevel(const std::string& scene) {
  Session& s = S();
  if (IsMasterClient() && AutomaticallySyncScene) Send(rooms::LoadScene{scene});
  // Inside a room the load also holds incoming messages, for the master and the other players
  // alike.
  if (s.inRoom) return HoldForScene(scene);
  SceneManager::LoadScene(scene);
}

void RoomClient::RegisterTemplate(const std::string& path, GameObject& templateRoot) {
  S().templates[path] = Ref<GameObject>(templateRoot);
}

GameObject* RoomClient::Instantiate(const std::string& path, Vector3 position, float rotationZ, NetValues data) {
  Session& s = S();
  if (!s.inRoom) return nullptr;
  // Each player number has its own block of ids, so clients can choose ids without asking the
  // server and not collide.
  int base = s.self * rooms::Limits::kViewsPerPlayer;
  int id = 0;
  for (int tries = 1; tries < rooms::Limits::kViewsPerPlayer && !id; ++tries) {
    int candidate = base + s.nextView;
    // Cycles from 1 to kViewsPerPlayer - 2 and back to 1. The loop can try each of these offsets,
    // skipping ids still in use; if none is free, id stays 0.
    s.nextView = s.nextView % (rooms::Limits::kViewsPerPlayer - 2) + 1;
    if (!s.views.count(candidate)) id = candidate;
  }
  if (!id) return nullptr;
  GameObject* copy = MakeCopy(path, id, s.self, position, rotationZ, data);
  // Sent only after the local copy exists, so a failed template creates nothing on the other
  // clients.
  if (copy) Send(rooms::Instantiate{id, path, {position.x, position.y, position.z}, QuatFromZ(rotationZ), data});
  return copy;
}

void RoomClient::Destroy(GameObject& object) {
  NetworkView* view = object.GetComponent<NetworkView>();
  // Does nothing for an object without a view, one owned by another player, or outside a room.
  if (!view || view->ownerActorNumber() != S().self || !S().inRoom) return;
  Send(rooms::Destroy{view->viewId});
  engine::Destroy(object);
}

void RoomClient::AddCallbackTarget(RoomCallbacks* target) {
  auto& targets = S().targets;
  if (std::find(targets.begin(), targets.end(), target) == targets.end()) targets.push_back(target);
}

void RoomClient::RemoveCallbackTarget(RoomCallbacks* target) { std::erase(S().targets, target); }

void RoomClient::Service() {
  Session& s = S();
  if (s.host) {
    ENetEvent event;
    // A timeout of 0 never blocks the frame. The host is tested again each round because handling
    // an event can close it.
    while (s.host && enet_host_service(s.host, &event, 0) > 0) {
      switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT:
          // Must come before Send, which drops messages while the state is Connecting.
          s.state = State::Joining;  // until the Welcome: not yet free to ask
          Send(rooms::Hello{rooms::kProtocolVersion, Settings::GetString("rooms.appId", "tarmacrush"), s.gameVersion,
                            s.nickName});
          break;
        case ENET_EVENT_TYPE_RECEIVE: {
          std::string why;
          auto message = rooms::DecodeServer(event.packet->data, event.packet->dataLength, &why);
          enet_packet_destroy(event.packet);
          if (message) s.inbox.push_back(std::move(*message));
          else Debug::LogWarning("Dropped a malformed packet from the room server: " + why);
          break;
        }
        case ENET_EVENT_TYPE_DISCONNECT: {
          // The client's own request wins, then a cause sent by the server; with neither, the
          // connection counts as timed out.
          DisconnectCause cause = s.disconnectAsked ? DisconnectCause::ClientDisconnect
                                  : event.data      ? static_cast<DisconnectCause>(event.data)
                                                    : DisconnectCause::ClientTimeout;
          // What arrived before the end still runs, then the end.
          while (!s.inbox.empty() && !s.holding) {
            rooms::ServerMessage m = std::move(s.inbox.front());
            s.inbox.pop_front();
            Dispatch(m);
          }
          Closed(cause);
          return;
        }
        case ENET_EVENT_TYPE_NONE: break;
      }
    }
  }
  // The hold ends before the loop below, so the waiting messages run in this same frame.
  if (s.holding && SceneManager::loadedScenes().size() > s.scenesBefore) s.holding = false;
  while (!s.holding && !s.inbox.empty()) {
    // Taken off the queue before Dispatch, since OnJoined pushes new messages to the front.
    rooms::ServerMessage m = std::move(s.inbox.front());
    s.inbox.pop_front();
    Dispatch(m);
    // A callback that moved on to another scene (a lobby going to the
    // waiting room on joining) gets what follows in that scene too.
    if (s.inRoom && SceneManager::IsLoadPending()) {
      s.holding = true;
      s.scenesBefore = SceneManager::loadedScenes().size();
    }
  }
  // Sends what the callbacks queued now, not at the next Service call.
  if (s.host) enet_host_flush(s.host);
}

// Runs no callbacks. Replacing the Session also forgets targets, templates and views;
// AutomaticallySyncScene lives outside it and is reset separately.
void RoomClient::Reset() {
  Session& s = S();
  if (s.peer) enet_peer_disconnect_now(s.peer, static_cast<enet_uint32>(DisconnectCause::ClientDisconnect));
  if (s.host) enet_host_destroy(s.host);
  s = Session{};
  AutomaticallySyncScene = false;
}

void RoomClient::SendRpc(const NetworkView& view, const std::string& method, RpcTarget target, NetValues args) {
  if (!S().inRoom) return;
  Send(rooms::Rpc{view.viewId, method, target, std::move(args)});
}

void RoomClient::SendTransform(const NetworkView& view, Vector3 position, float rotationZ) {
  // Only the owner sends poses, matching the check on the receiving side.
  if (!S().inRoom || view.ownerActorNumber() != S().self) return;
  Send(rooms::Transform{view.viewId, {position.x, position.y, position.z}, QuatFromZ(rotationZ)});
}

void RoomClient::AddView(NetworkView& view) { S().views[view.viewId] = Ref<NetworkView>(view); }

void RoomClient::RemoveView(const NetworkView& view) {
  auto found = S().views.find(view.viewId);
  // Compares the object too: if another view has since been registered under the same id, its
  // entry stays.
  if (found != S().views.end() && found->second.get() == &view) S().views.erase(found);
}

namespace {
const StaticReset reset{ResetStage::Systems, &RoomClient::Reset};
}  // namespace

}  // namespace engine

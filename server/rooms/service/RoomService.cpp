/*
 * Applies the rules of lobbies and rooms to decoded client messages and sends the outcome back
 * through the Outbox. A packet enters at Received, is decoded and passed to Handle, which picks
 * the handler for its type; the handlers change rooms through Enter and Leave and report with
 * TellRoom, TellLobby, Send or Fail. Connected must come first for a peer, and Hello must succeed
 * before other messages take effect, since the handlers use client.space unchecked. clients_ owns
 * the clients and each Space owns its rooms, while rooms and lobbies hold plain pointers to
 * clients, so Disconnected unlinks a client before freeing it.
 */
#include "service/RoomService.h"

#include <algorithm>

#include "protocol/Codec.h"

namespace rooms {

// One connected peer. The space and room pointers own nothing; room and number are set together by
// Enter and cleared together by Leave.
struct RoomService::Client {
  PeerId peer = 0;
  bool greeted = false;
  Space* space = nullptr;  // set by Hello: the application and game version
  std::string nickname;
  bool inLobby = false;
  Room* room = nullptr;
  int number = 0;  // in the room
};

// A room exists only while someone is in it: OnCreate puts its maker in at once, and Leave erases
// it with the last player.
struct RoomService::Room {
  RoomInfo info;
  std::vector<Client*> players;  // in join order
  // Only ever counts up, so a number is not given out twice in one room: if player 2 of 3 leaves,
  // the next to enter is 4.
  int nextNumber = 1;
  // The number of the player who leads the room, not a peer id.
  int master = 0;
  std::string scene;
  std::vector<Instantiated> objects;  // in creation order, for late joiners
};

// Players of one application and game version: they share rooms and a
// lobby, and never see those of any other.
struct RoomService::Space {
  // Keyed by room name, which is what makes a name unique within one application and version but
  // free to recur in another.
  std::map<std::string, std::unique_ptr<Room>> rooms;
  std::set<Client*> lobby;
};

// The seed fixes the sequence behind random joins, so the same seed and the same messages lead to
// the same picks.
RoomService::RoomService(Outbox& outbox, ServiceLimits limits, std::uint64_t seed)
    : outbox_(outbox), limits_(limits), random_(seed) {}

// Defined here because the maps hold unique_ptrs to Client and Space, which are complete types
// only in this file.
RoomService::~RoomService() = default;

void RoomService::Connected(PeerId peer) {
  auto client = std::make_unique<Client>();
  client->peer = peer;
  clients_[peer] = std::move(client);
}

bool RoomService::Greeted(PeerId peer) const {
  auto found = clients_.find(peer);
  return found != clients_.end() && found->second->greeted;
}

// A packet from an unknown peer is counted but otherwise ignored. That covers a peer already
// dropped whose packets were still waiting: RoomServer has cleared its data by then, so they
// arrive with id 0, which no client has.
void RoomService::Received(PeerId peer, std::uint8_t channel, const void* data, std::size_t size) {
  ++stats_.packets;
  auto found = clients_.find(peer);
  if (found == clients_.end()) return;
  std::optional<ClientMessage> message = DecodeClient(data, size);
  if (!message) {
    ++stats_.malformed;
    return;
  }
  Handle(*found->second, *message, channel);
}

// Does nothing for an unknown id, so a second call for the same peer is harmless. Leave runs while
// the client still exists, because it looks the pointer up in the room's player list; the lobby
// entry goes next, and only then is the client freed.
void RoomService::Disconnected(PeerId peer) {
  auto found = clients_.find(peer);
  if (found == clients_.end()) return;
  Client& client = *found->second;
  Leave(client);
  if (client.space) client.space->lobby.erase(&client);
  clients_.erase(found);
}

// Hello is taken before the greeted and channel checks, so it may come on any channel. Before it,
// the requests that create or join a room are answered with NotReady, while other messages are
// only counted as refused.
void RoomService::Handle(Client& client, ClientMessage& message, std::uint8_t channel) {
  if (std::holds_alternative<Hello>(message)) return OnHello(client, std::get<Hello>(message));
  if (!client.greeted) {
    Refuse();
    if (std::holds_alternative<CreateRoom>(message)) Fail(client, Op::CreateRoom, Failure::NotReady);
    if (std::holds_alternative<JoinRoom>(message)) Fail(client, Op::JoinRoom, Failure::NotReady);
    if (std::holds_alternative<JoinRandom>(message)) Fail(client, Op::JoinRandom, Failure::NotReady);
    return;
  }
  // The stream channel carries transforms only, and transforms only it.
  bool isTransform = std::holds_alternative<Transform>(message);
  if (isTransform != (channel == kStreamChannel)) return Refuse();
  std::visit(
      [&](auto& m) {
        using T = std::decay_t<decltype(m)>;
        if constexpr (std::is_same_v<T, SetNickname>) client.nickname = m.nickname;
        else if constexpr (std::is_same_v<T, JoinLobby>) OnJoinLobby(client);
        else if constexpr (std::is_same_v<T, LeaveLobby>) client.space->lobby.erase(&client), client.inLobby = false;
        else if constexpr (std::is_same_v<T, CreateRoom>) OnCreate(client, m);
        else if constexpr (std::is_same_v<T, JoinRoom>) OnJoin(client, m);
        else if constexpr (std::is_same_v<T, JoinRandom>) OnJoinRandom(client);
        else if constexpr (std::is_same_v<T, LeaveRoom>) {
          // The leaver is already out of the player list when Leave tells the room, so LeftRoom is
          // its only word of the departure. It is not put back in the lobby; that takes a new
          // JoinLobby.
          if (!client.room) return Refuse();
          Leave(client);
          Send(client.peer, LeftRoom{});
        } else if constexpr (std::is_same_v<T, SetRoomProperties>) OnSetProperties(client, m);
        else if constexpr (std::is_same_v<T, LoadScene>) OnLoadScene(client, m);
        else if constexpr (std::is_same_v<T, Instantiate>) OnInstantiate(client, m);
        else if constexpr (std::is_same_v<T, Destroy>) OnDestroy(client, m);
        else if constexpr (std::is_same_v<T, Rpc>) OnRpc(client, m);
        else if constexpr (std::is_same_v<T, Transform>) OnTransform(client, m);
        else Refuse();  // a second Hello
      },
      message);
}

void RoomService::OnHello(Client& client, const Hello& m) {
  if (client.greeted) return Refuse();
  // Disconnect runs Disconnected inside, which frees this client, so nothing may touch it after
  // this call.
  if (m.protocol != kProtocolVersion) return outbox_.Disconnect(client.peer, DisconnectCause::ProtocolMismatch);
  std::string key = m.app;
  // The zero byte keeps the two parts apart: app "ab" with version "c" and app "a" with version
  // "bc" would otherwise share a key.
  key.push_back('\0');
  key += m.gameVersion;
  auto& space = spaces_[key];
  if (!space) space = std::make_unique<Space>();
  client.space = space.get();
  client.nickname = m.nickname;
  client.greeted = true;
  Send(client.peer, Welcome{});
}

// Sends a full list, marked true, of the visible rooms; later changes come one room at a time from
// TellLobby. Joining again just sends a fresh list, as the lobby is a set.
void RoomService::OnJoinLobby(Client& client) {
  if (client.room) return Refuse();
  client.inLobby = true;
  client.space->lobby.insert(&client);
  RoomList list{true, {}};
  for (const auto& [name, room] : client.space->rooms) {
    if (room->info.visible) list.rooms.push_back(room->info);
  }
  Send(client.peer, list);
}

void RoomService::OnCreate(Client& client, const CreateRoom& m) {
  if (client.room) return Fail(client, Op::CreateRoom, Failure::AlreadyInRoom);
  if (m.name.empty() || m.maxPlayers < 0 || m.maxPlayers > Limits::kRoomPlayers) {
    return Fail(client, Op::CreateRoom, Failure::InvalidOptions);
  }
  auto& rooms = client.space->rooms;
  if (rooms.count(m.name)) return Fail(client, Op::CreateRoom, Failure::NameTaken);
  // roomCount_ runs over the rooms of all spaces, so a busy application can use up the limit for
  // the others.
  if (roomCount_ >= static_cast<std::size_t>(limits_.maxRooms)) return Fail(client, Op::CreateRoom, Failure::TooManyRooms);
  auto room = std::make_unique<Room>();
  // The player count starts at 0 because Enter adds the maker. A maxPlayers of 0 asks for the
  // largest size allowed.
  room->info = {m.name, 0, m.maxPlayers == 0 ? Limits::kRoomPlayers : m.maxPlayers, m.open, m.visible};
  // The reference is taken before the pointer moves into the map; the room itself stays where it
  // is on the heap.
  Room& made = *room;
  rooms.emplace(m.name, std::move(room));
  ++roomCount_;
  Enter(client, made);
}

void RoomService::OnJoin(Client& client, const JoinRoom& m) {
  if (client.room) return Fail(client, Op::JoinRoom, Failure::AlreadyInRoom);
  auto found = client.space->rooms.find(m.name);
  if (found == client.space->rooms.end()) return Fail(client, Op::JoinRoom, Failure::NotFound);
  Room& room = *found->second;
  if (!room.info.open) return Fail(client, Op::JoinRoom, Failure::Closed);
  if (room.info.players >= room.info.maxPlayers) return Fail(client, Op::JoinRoom, Failure::Full);
  Enter(client, room);
}

void RoomService::OnJoinRandom(Client& client) {
  if (client.room) return Fail(client, Op::JoinRandom, Failure::AlreadyInRoom);
  std::vector<Room*> candidates;
  for (const auto& [name, room] : client.space->rooms) {
    const RoomInfo& info = room->info;
    if (info.open && info.visible && info.players < info.maxPlayers) candidates.push_back(room.get());
  }
  // An empty list must stop here: size() - 1 would wrap round to a huge upper bound. With 3
  // candidates the pick is an index from 0 to 2.
  if (candidates.empty()) return Fail(client, Op::JoinRandom, Failure::NoMatch);
  std::uniform_int_distribution<std::size_t> pick(0, candidates.size() - 1);
  Enter(client, *candidates[pick(random_)]);
}

void RoomService::OnSetProperties(Client& client, const SetRoomProperties& m) {
  if (!IsMaster(client)) return Refuse();
  Room& room = *client.room;
  bool wasVisible = room.info.visible;
  room.info.open = m.open;
  room.info.visible = m.visible;
  TellRoom(room, RoomChanged{m.open, m.visible});
  // A room that turns hidden is reported once more, so lobbies drop it.
  if (wasVisible || m.visible) TellLobby(*client.space, room.info);
}

void RoomService::OnLoadScene(Client& client, const LoadScene& m) {
  if (!IsMaster(client) || m.scene.empty()) return Refuse();
  Room& room = *client.room;
  room.scene = m.scene;
  // Objects belong to the scene they were made in: the new scene's
  // players make their own.
  room.objects.clear();
  // The master is left out, being the one who asked. Players who enter later get the scene from
  // Joined.
  TellRoom(room, SceneLoad{m.scene}, client.peer);
}

void RoomService::OnInstantiate(Client& client, const Instantiate& m) {
  if (!client.room || m.templatePath.empty()) return Refuse();
  Room& room = *client.room;
  // Each player has its own block of view ids, so two clients can't choose the same one. Were
  // kViewsPerPlayer 1000, player 2 could use 2001 to 2999; 3000 is left out and player 3 starts at
  // 3001.
  std::int32_t first = client.number * Limits::kViewsPerPlayer + 1;
  if (m.viewId < first || m.viewId >= first + Limits::kViewsPerPlayer - 1) return Refuse();
  int owned = 0;
  for (const Instantiated& object : room.objects) {
    // The same pass looks for a duplicate id and counts the player's live objects, so destroying
    // one makes room for another.
    if (object.viewId == m.viewId) return Refuse();
    owned += object.owner == client.number;
  }
  if (owned >= limits_.maxObjectsPerPlayer) return Refuse();
  Instantiated made{client.number, m.viewId, m.templatePath, m.position, m.rotation, m.data};
  room.objects.push_back(made);
  TellRoom(room, made, client.peer);
}

void RoomService::OnDestroy(Client& client, const Destroy& m) {
  if (!client.room) return Refuse();
  auto& objects = client.room->objects;
  auto found = std::find_if(objects.begin(), objects.end(), [&](const Instantiated& o) { return o.viewId == m.viewId; });
  // Only the owner may destroy an object; being master gives no right to it.
  if (found == objects.end() || found->owner != client.number) return Refuse();
  objects.erase(found);
  TellRoom(*client.room, Destroyed{m.viewId}, client.peer);
}

// The call's method and arguments move on into the relayed message: the
// decoded call is not read again.
void RoomService::OnRpc(Client& client, Rpc& m) {
  if (!client.room || m.method.empty()) return Refuse();
  Room& room = *client.room;
  const ServerMessage call = RpcCall{client.number, m.viewId, std::move(m.method), std::move(m.args)};
  switch (m.target) {
    case RpcTarget::Others: return TellRoom(room, call, client.peer);
    case RpcTarget::All: return TellRoom(room, call);
    case RpcTarget::MasterClient:
      // The master gets the call even when it is the caller itself.
      for (Client* player : room.players) {
        if (player->number == room.master) Send(player->peer, call);
      }
      return;
  }
}

void RoomService::OnTransform(Client& client, const Transform& m) {
  if (!client.room) return Refuse();
  Room& room = *client.room;
  bool owns = std::any_of(room.objects.begin(), room.objects.end(),
                          [&](const Instantiated& o) { return o.viewId == m.viewId && o.owner == client.number; });
  if (!owns) return Refuse();
  // Sent unreliably, and not stored: a late joiner sees the position the object was created with
  // until its next transform arrives.
  TellRoom(room, TransformUpdate{client.number, m.viewId, m.position, m.rotation}, client.peer, false);
}

// The caller has checked that the client is in no room and that this one has space. The newcomer
// is added before Joined is built, so the list and count there include it; the others then hear
// PlayerEntered.
void RoomService::Enter(Client& client, Room& room) {
  // In a room a player hears the room, not the lobby.
  client.space->lobby.erase(&client);
  client.inLobby = false;
  client.room = &room;
  client.number = room.nextNumber++;
  if (room.players.empty()) room.master = client.number;
  room.players.push_back(&client);
  ++room.info.players;
  Joined joined{room.info, client.number, room.master, {}, room.scene, room.objects};
  for (Client* player : room.players) joined.players.push_back({player->number, player->nickname});
  Send(client.peer, joined);
  TellRoom(room, PlayerEntered{{client.number, client.nickname}}, client.peer);
  if (room.info.visible) TellLobby(*client.space, room.info);
}

// Takes the client out first, so the messages below reach only those who stay. They hear of its
// destroyed objects, then of a new master if it led, then that it left.
void RoomService::Leave(Client& client) {
  if (!client.room) return;
  Room& room = *client.room;
  int number = client.number;
  client.room = nullptr;
  client.number = 0;
  room.players.erase(std::find(room.players.begin(), room.players.end(), &client));
  --room.info.players;
  auto& objects = room.objects;
  for (auto it = objects.begin(); it != objects.end();) {
    if (it->owner != number) {
      ++it;
      continue;
    }
    TellRoom(room, Destroyed{it->viewId});
    it = objects.erase(it);
  }
  // The new master is known before the departure is told, so a handler of
  // the departure already sees who leads the room.
  if (room.master == number && !room.players.empty()) {
    // The list is in join order, so the longest-present player takes over: if 1 leaves 1, 2 and 3,
    // the new master is 2.
    room.master = room.players.front()->number;
    TellRoom(room, MasterSwitched{room.master});
  }
  TellRoom(room, PlayerLeft{number});
  Space& space = *client.space;
  if (room.info.visible) TellLobby(space, room.info);  // a room left empty goes out with 0 players
  if (room.players.empty()) {
    space.rooms.erase(room.info.name);
    --roomCount_;
  }
}

void RoomService::Fail(Client& client, Op op, Failure why) { Send(client.peer, Failed{op, why}); }

bool RoomService::IsMaster(const Client& client) const { return client.room && client.room->master == client.number; }

// Encodes once and sends the same bytes to each player. An except of 0 leaves nobody out, as
// RoomServer numbers its peers from 1.
void RoomService::TellRoom(const Room& room, const ServerMessage& message, PeerId except, bool reliable) {
  std::string_view packet = EncodeInPlace(message);
  for (const Client* player : room.players) {
    if (player->peer != except) outbox_.Send(player->peer, packet, reliable);
  }
}

void RoomService::TellLobby(const Space& space, const RoomInfo& info) {
  if (space.lobby.empty()) return;
  std::string_view packet = EncodeInPlace(RoomList{false, {info}});
  for (const Client* member : space.lobby) outbox_.Send(member->peer, packet, true);
}

void RoomService::Send(PeerId to, const ServerMessage& message, bool reliable) {
  outbox_.Send(to, EncodeInPlace(message), reliable);
}

}  // namespace rooms

#pragma once
// The rooms themselves: who is in which lobby and room, and what each
// message of a player does. It knows nothing of ENet; it is handed decoded
// packets by peer id and answers through an Outbox, so the same rules run
// under the real server and in tests. Not thread-safe: its caller runs
// one operation at a time (RoomServer holds one lock around it), and every
// operation, the random join included, completes before the next packet
// is handled, which is what makes a join atomic.

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "protocol/Protocol.h"

namespace rooms {

using PeerId = std::uint64_t;

class Outbox {
 public:
  virtual ~Outbox() = default;
  virtual void Send(PeerId to, std::string_view packet, bool reliable) = 0;
  // Ends the peer's session at once (RoomService::Disconnected runs inside),
  // so a caller returns right after.
  virtual void Disconnect(PeerId who, DisconnectCause cause) = 0;
};

struct ServiceLimits {
  int maxRooms = 10000;                 // over every application and version
  int maxObjectsPerPlayer = 64;
};

struct ServiceStats {
  std::uint64_t packets = 0;
  std::uint64_t malformed = 0;   // dropped unread: size, type or shape
  std::uint64_t refused = 0;     // well formed but not allowed (not the master, not the owner, no room)
};

class RoomService {
 public:
  RoomService(Outbox& outbox, ServiceLimits limits, std::uint64_t seed);
  ~RoomService();

  void Connected(PeerId peer);
  void Received(PeerId peer, std::uint8_t channel, const void* data, std::size_t size);
  void Disconnected(PeerId peer);

  // Whether the peer has said Hello (the server drops peers that never do).
  bool Greeted(PeerId peer) const;
  const ServiceStats& stats() const { return stats_; }
  std::size_t roomCount() const { return roomCount_; }

 private:
  struct Client;
  struct Room;
  struct Space;

  void Handle(Client& client, ClientMessage& message, std::uint8_t channel);
  void OnHello(Client& client, const Hello& m);
  void OnJoinLobby(Client& client);
  void OnCreate(Client& client, const CreateRoom& m);
  void OnJoin(Client& client, const JoinRoom& m);
  void OnJoinRandom(Client& client);
  void OnSetProperties(Client& client, const SetRoomProperties& m);
  void OnLoadScene(Client& client, const LoadScene& m);
  void OnInstantiate(Client& client, const Instantiate& m);
  void OnDestroy(Client& client, const Destroy& m);
  void OnRpc(Client& client, Rpc& m);
  void OnTransform(Client& client, const Transform& m);

  void Enter(Client& client, Room& room);
  void Leave(Client& client);
  void Fail(Client& client, Op op, Failure why);
  bool IsMaster(const Client& client) const;
  void Refuse() { ++stats_.refused; }
  void TellRoom(const Room& room, const ServerMessage& message, PeerId except = 0, bool reliable = true);
  void TellLobby(const Space& space, const RoomInfo& info);
  void Send(PeerId to, const ServerMessage& message, bool reliable = true);

  Outbox& outbox_;
  ServiceLimits limits_;
  std::mt19937_64 random_;
  ServiceStats stats_;
  std::size_t roomCount_ = 0;
  std::unordered_map<PeerId, std::unique_ptr<Client>> clients_;
  std::map<std::string, std::unique_ptr<Space>> spaces_;
};

}  // namespace rooms

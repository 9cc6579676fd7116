#include "service/RoomServer.h"

#include <enet/enet.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace rooms {
namespace {

constexpr std::size_t kSpareSlots = 16;
// Free peer slots kept open above the highest one in use in each host; a
// connection request that comes in opens one more slot before ENet looks
// for a free one (GrowOnConnect), so the window never turns one away.
constexpr std::size_t kFreeSlots = 16;
// ENet walks every slot of a host per service call: a few hundred players
// per host keep that walk short. Hosts, each with every slot (a client's
// host is the kernel's pick), cost 456 bytes a slot.
constexpr std::size_t kPlayersPerHost = 256;
constexpr std::size_t kMostHosts = 16;
// Every host is serviced this often even without traffic: ENet's
// retransmissions, pings and timeouts run in its service calls.
constexpr auto kTick = std::chrono::milliseconds(10);
constexpr auto kSilenceCheckEvery = std::chrono::milliseconds(100);

PeerId IdOf(const ENetPeer* peer) { return reinterpret_cast<std::uintptr_t>(peer->data); }

std::uint64_t SeedFrom(std::uint64_t seed) {
  return seed ? seed : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

ENetAddress Resolve(const std::string& host, int port) {
  ENetAddress address{};
  if (enet_address_set_host_ip(&address, host.c_str()) != 0 && enet_address_set_host(&address, host.c_str()) != 0) {
    throw std::invalid_argument("unknown host " + host);
  }
  address.port = static_cast<enet_uint16>(port);
  return address;
}

// The port to serve on: a plain socket is bound first, so that a port
// already in use (another server on it) is refused as it would be without
// the shared port, and a free port is picked when 0 was asked.
enet_uint16 ClaimPort(ENetAddress address, const std::string& where) {
  ENetSocket probe = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
  ENetAddress bound{};
  bool ok = probe != ENET_SOCKET_NULL && enet_socket_bind(probe, &address) == 0 &&
            enet_socket_get_address(probe, &bound) == 0;
  if (probe != ENET_SOCKET_NULL) enet_socket_destroy(probe);
  if (!ok) throw std::runtime_error("cannot listen on " + where);
  return bound.port;
}

}  // namespace

thread_local RoomServer* RoomServer::serving_ = nullptr;

RoomServer::RoomServer(ServerOptions options)
    : options_(std::move(options)), service_(*this, {options_.maxRooms, 64}, SeedFrom(options_.seed)) {
  if (enet_initialize() != 0) throw std::runtime_error("ENet could not start");
}

RoomServer::~RoomServer() {
  for (ENetHost* host : hosts_) {
    host->peerCount = capacity_;  // every slot is reset and freed
    enet_host_destroy(host);
  }
  if (epoll_ >= 0) close(epoll_);
  enet_deinitialize();
}

int RoomServer::Bind() {
  ENetAddress address = Resolve(options_.host, options_.port);
  const std::string where = options_.host + ":" + std::to_string(options_.port);
  address.port = ClaimPort(address, where);
  // A few slots beyond the limit, so that players over it hear why.
  capacity_ = static_cast<std::size_t>(options_.maxPeers) + kSpareSlots;
  std::size_t count = std::clamp<std::size_t>(capacity_ / kPlayersPerHost, 1, kMostHosts);
  for (std::size_t i = 0; i < count; ++i) {
    // Made unbound, so that the socket can share the port before it binds.
    ENetHost* host = enet_host_create(nullptr, capacity_, kChannelCount, 0, 0);
    if (!host) throw std::runtime_error("cannot make a host for " + where);
    hosts_.push_back(host);
    int share = 1;
    if (setsockopt(host->socket, SOL_SOCKET, SO_REUSEPORT, &share, sizeof share) != 0 ||
        enet_socket_bind(host->socket, &address) != 0) {
      throw std::runtime_error("cannot listen on " + where);
    }
    host->address = address;
    host->intercept = GrowOnConnect;
    FitPeerWindow(host);
  }
  queued_.assign(hosts_.size(), 0);
  // One wait for all the hosts' sockets that hands back only the ready
  // ones: polling every socket each round cost as much as the packets.
  epoll_ = epoll_create1(EPOLL_CLOEXEC);
  if (epoll_ < 0) throw std::runtime_error("cannot wait on the sockets of " + where);
  for (std::size_t i = 0; i < hosts_.size(); ++i) {
    epoll_event watch{};
    watch.events = EPOLLIN;
    watch.data.u64 = i;
    if (epoll_ctl(epoll_, EPOLL_CTL_ADD, hosts_[i]->socket, &watch) != 0) {
      throw std::runtime_error("cannot wait on the sockets of " + where);
    }
  }
  return address.port;
}

void RoomServer::Run() {
  serving_ = this;
  epoll_event ready[kMostHosts];
  auto now = std::chrono::steady_clock::now();
  auto nextTick = now, nextSilenceCheck = now;
  while (!stopping_) {
    auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(nextTick - now).count();
    int count = epoll_wait(epoll_, ready, static_cast<int>(kMostHosts), static_cast<int>(std::clamp<long long>(wait, 0, kTick.count())));
    if (count < 0 && errno != EINTR) throw std::runtime_error("cannot wait on the sockets");
    // Only the hosts with datagrams waiting are serviced: the others' peers
    // are not walked for them.
    for (int i = 0; i < count && !stopping_; ++i) ServiceHost(static_cast<std::size_t>(ready[i].data.u64));
    now = std::chrono::steady_clock::now();
    if (now >= nextTick) {
      for (std::size_t i = 0; i < hosts_.size() && !stopping_; ++i) {
        ServiceHost(i);
        FitPeerWindow(hosts_[i]);
      }
      nextTick = now + kTick;
    }
    if (now >= nextSilenceCheck) {
      DropSilentPeers();
      nextSilenceCheck = now + kSilenceCheckEvery;
    }
    FlushQueued();
  }
  for (auto& [id, peer] : peers_) enet_peer_disconnect(peer.peer, static_cast<enet_uint32>(DisconnectCause::ServerShutdown));
  for (ENetHost* host : hosts_) enet_host_flush(host);
  serving_ = nullptr;
}

// Sends what waits on the host, reads what came, and takes every event
// read without going to the socket (and over the host's peers) again.
void RoomServer::ServiceHost(std::size_t index) {
  ENetHost* host = hosts_[index];
  queued_[index] = 0;
  ENetEvent event;
  int got = enet_host_service(host, &event, 0);
  while (got > 0 && !stopping_) {
    Handle(index, event);
    got = enet_host_check_events(host, &event);
  }
}

// Answers go out once per round, one walk per host that has any.
void RoomServer::FlushQueued() {
  for (std::size_t i = 0; i < hosts_.size(); ++i) {
    if (!queued_[i]) continue;
    queued_[i] = 0;
    enet_host_flush(hosts_[i]);
  }
}

void RoomServer::Handle(std::size_t host, const ENetEvent& event) {
  switch (event.type) {
    case ENET_EVENT_TYPE_CONNECT: {
      if (peers_.size() >= static_cast<std::size_t>(options_.maxPeers)) {
        event.peer->data = nullptr;
        enet_peer_disconnect_later(event.peer, static_cast<enet_uint32>(DisconnectCause::ServerFull));
        queued_[host] = 1;
        break;
      }
      PeerId id = nextId_++;
      event.peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
      enet_peer_timeout(event.peer, 0, static_cast<enet_uint32>(options_.peerTimeoutMs),
                        static_cast<enet_uint32>(options_.peerTimeoutMs));
      peers_[id] = {event.peer, host, std::chrono::steady_clock::now()};
      service_.Connected(id);
      break;
    }
    case ENET_EVENT_TYPE_RECEIVE:
      service_.Received(IdOf(event.peer), event.channelID, event.packet->data, event.packet->dataLength);
      enet_packet_destroy(event.packet);
      break;
    case ENET_EVENT_TYPE_DISCONNECT: {
      PeerId id = IdOf(event.peer);
      peers_.erase(id);
      service_.Disconnected(id);
      event.peer->data = nullptr;
      break;
    }
    case ENET_EVENT_TYPE_NONE: break;
  }
}

// ENet walks every peer slot of its host several times per service call,
// used or not. Each host is made with every slot, but its peerCount (the
// slots ENet walks and hands out) is kept kFreeSlots above the highest slot
// in use. ENet hands a connection the lowest free slot, so the slots in use
// stay at the bottom.
void RoomServer::FitPeerWindow(ENetHost* host) {
  std::size_t top = host->peerCount;
  while (top > 0 && host->peers[top - 1].state == ENET_PEER_STATE_DISCONNECTED) --top;
  host->peerCount = std::min(capacity_, top + kFreeSlots);
}

// Called by ENet for every datagram it reads, before acting on it: a
// connection request (the peer id no peer has yet) opens one more slot, so
// the window holds a free slot for every request of the round.
int RoomServer::GrowOnConnect(ENetHost* host, ENetEvent*) {
  if (!serving_ || host->receivedDataLength < 2) return 0;
  unsigned peerId = (static_cast<unsigned>(host->receivedData[0]) << 8 | host->receivedData[1]) &
                    ~static_cast<unsigned>(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
  if (peerId == ENET_PROTOCOL_MAXIMUM_PEER_ID && host->peerCount < serving_->capacity_) ++host->peerCount;
  return 0;
}

void RoomServer::DropSilentPeers() {
  auto limit = std::chrono::milliseconds(options_.helloTimeoutMs);
  auto now = std::chrono::steady_clock::now();
  std::vector<PeerId> silent;
  for (const auto& [id, peer] : peers_) {
    if (now - peer.connectedAt > limit && !service_.Greeted(id)) silent.push_back(id);
  }
  for (PeerId id : silent) Disconnect(id, DisconnectCause::ServerTimeout);
}

void RoomServer::Send(PeerId to, std::string_view packet, bool reliable) {
  auto found = peers_.find(to);
  if (found == peers_.end()) return;
  ENetPacket* p = enet_packet_create(packet.data(), packet.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
  if (enet_peer_send(found->second.peer, reliable ? kReliableChannel : kStreamChannel, p) != 0) {
    enet_packet_destroy(p);
    return;
  }
  queued_[found->second.host] = 1;
}

void RoomServer::Disconnect(PeerId who, DisconnectCause cause) {
  auto found = peers_.find(who);
  if (found == peers_.end()) return;
  // The peer leaves its room at once; ENet still delivers the cause.
  enet_peer_disconnect_later(found->second.peer, static_cast<enet_uint32>(cause));
  queued_[found->second.host] = 1;
  found->second.peer->data = nullptr;
  peers_.erase(found);
  service_.Disconnected(who);
}

}  // namespace rooms

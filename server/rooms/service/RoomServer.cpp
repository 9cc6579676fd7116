#include "service/RoomServer.h"

#include <enet/enet.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <thread>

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
// The threads that read and send for the hosts; the rooms' rules run on
// one of them at a time.
constexpr std::size_t kIoThreads = 4;
// Service calls in a row for a host while they bring events, before the
// thread's other hosts get their turn.
constexpr int kPassesPerWake = 4;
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
  for (const auto& shard : shards_) {
    shard->host->peerCount = capacity_;  // every slot is reset and freed
    enet_host_destroy(shard->host);
  }
  for (int wait : waits_) close(wait);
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
    shards_.push_back(std::make_unique<HostShard>(host));
    int share = 1;
    if (setsockopt(host->socket, SOL_SOCKET, SO_REUSEPORT, &share, sizeof share) != 0 ||
        enet_socket_bind(host->socket, &address) != 0) {
      throw std::runtime_error("cannot listen on " + where);
    }
    host->address = address;
    host->intercept = GrowOnConnect;
    FitPeerWindow(host);
  }
  // Each I/O thread waits on its own hosts' sockets, one epoll set for them
  // that hands back only the ready ones: polling every socket each round
  // cost as much as the packets.
  for (std::size_t t = 0; t < std::min(kIoThreads, shards_.size()); ++t) {
    waits_.push_back(epoll_create1(EPOLL_CLOEXEC));
    if (waits_.back() < 0) throw std::runtime_error("cannot wait on the sockets of " + where);
  }
  for (std::size_t i = 0; i < shards_.size(); ++i) {
    epoll_event watch{};
    watch.events = EPOLLIN;
    watch.data.u64 = i;
    if (epoll_ctl(waits_[i % waits_.size()], EPOLL_CTL_ADD, shards_[i]->host->socket, &watch) != 0) {
      throw std::runtime_error("cannot wait on the sockets of " + where);
    }
  }
  return address.port;
}

// The first thread (the caller's) also keeps the Hello deadline.
void RoomServer::Run() {
  std::vector<std::thread> others;
  for (std::size_t t = 1; t < waits_.size(); ++t) others.emplace_back([this, t] { Serve(t); });
  Serve(0);
  for (std::thread& thread : others) thread.join();
  for (auto& [id, peer] : peers_) enet_peer_disconnect(peer.peer, static_cast<enet_uint32>(DisconnectCause::ServerShutdown));
  for (const auto& shard : shards_) enet_host_flush(shard->host);
}

void RoomServer::Serve(std::size_t thread) {
  serving_ = this;
  std::vector<std::size_t> mine;
  for (std::size_t i = thread; i < shards_.size(); i += waits_.size()) mine.push_back(i);
  epoll_event ready[kMostHosts];
  std::vector<ENetEvent> events;
  auto now = std::chrono::steady_clock::now();
  auto nextTick = now, nextSilenceCheck = now;
  while (!stopping_) {
    auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(nextTick - now).count();
    int count = epoll_wait(waits_[thread], ready, static_cast<int>(kMostHosts),
                           static_cast<int>(std::clamp<long long>(wait, 0, kTick.count())));
    if (count < 0 && errno != EINTR) break;
    // Only the hosts with datagrams waiting are serviced: the others' peers
    // are not walked for them.
    // A host that had events is serviced again at once: that sends their
    // answers and reads what came meanwhile, without a flush and a wait.
    for (int i = 0; i < count && !stopping_; ++i) {
      for (int pass = 0; pass < kPassesPerWake && ServiceHost(static_cast<std::size_t>(ready[i].data.u64), events);
           ++pass) {
      }
    }
    now = std::chrono::steady_clock::now();
    if (now >= nextTick) {
      for (std::size_t i : mine) {
        if (stopping_) break;
        ServiceHost(i, events);
        std::lock_guard lock(shards_[i]->mutex);
        FitPeerWindow(shards_[i]->host);
      }
      nextTick = now + kTick;
    }
    if (thread == 0 && now >= nextSilenceCheck) {
      {
        std::lock_guard lock(serviceMutex_);
        DropSilentPeers();
      }
      nextSilenceCheck = now + kSilenceCheckEvery;
    }
    FlushQueued();
  }
  serving_ = nullptr;
}

// Reads what came to the host (sending what waited), then hands every event
// read to the service; the host is free meanwhile for the other threads'
// answers to its peers.
bool RoomServer::ServiceHost(std::size_t index, std::vector<ENetEvent>& events) {
  HostShard& shard = *shards_[index];
  events.clear();
  {
    std::lock_guard lock(shard.mutex);
    shard.queued = false;
    ENetEvent event;
    int got = enet_host_service(shard.host, &event, 0);
    while (got > 0) {
      events.push_back(event);
      got = enet_host_check_events(shard.host, &event);
    }
  }
  if (events.empty()) return false;
  std::lock_guard lock(serviceMutex_);
  for (const ENetEvent& event : events) Handle(index, event);
  return true;
}

// Answers go out once per round, one walk per host that has any, by the
// thread whose round made them.
void RoomServer::FlushQueued() {
  for (const auto& shard : shards_) {
    if (!shard->queued.exchange(false)) continue;
    std::lock_guard lock(shard->mutex);
    enet_host_flush(shard->host);
  }
}

void RoomServer::Handle(std::size_t host, const ENetEvent& event) {
  switch (event.type) {
    case ENET_EVENT_TYPE_CONNECT: {
      HostShard& shard = *shards_[host];
      std::unique_lock lock(shard.mutex);
      if (peers_.size() >= static_cast<std::size_t>(options_.maxPeers)) {
        event.peer->data = nullptr;
        enet_peer_disconnect_later(event.peer, static_cast<enet_uint32>(DisconnectCause::ServerFull));
        shard.queued = true;
        break;
      }
      PeerId id = nextId_++;
      event.peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
      enet_peer_timeout(event.peer, 0, static_cast<enet_uint32>(options_.peerTimeoutMs),
                        static_cast<enet_uint32>(options_.peerTimeoutMs));
      lock.unlock();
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
  HostShard& shard = *shards_[found->second.host];
  std::lock_guard lock(shard.mutex);
  if (enet_peer_send(found->second.peer, reliable ? kReliableChannel : kStreamChannel, p) != 0) {
    enet_packet_destroy(p);
    return;
  }
  shard.queued = true;
}

void RoomServer::Disconnect(PeerId who, DisconnectCause cause) {
  auto found = peers_.find(who);
  if (found == peers_.end()) return;
  // The peer leaves its room at once; ENet still delivers the cause.
  {
    HostShard& shard = *shards_[found->second.host];
    std::lock_guard lock(shard.mutex);
    enet_peer_disconnect_later(found->second.peer, static_cast<enet_uint32>(cause));
    found->second.peer->data = nullptr;
    shard.queued = true;
  }
  peers_.erase(found);
  service_.Disconnected(who);
}

}  // namespace rooms

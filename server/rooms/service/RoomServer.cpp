#include "service/RoomServer.h"

#include <enet/enet.h>

#include <algorithm>
#include <stdexcept>

namespace rooms {
namespace {

constexpr std::size_t kSpareSlots = 16;
// Free peer slots kept open above the highest one in use. ENet takes in at
// most 256 datagrams per service call, so at most 256 connections start
// between two calls: the window grows as soon as they reach its upper half.
constexpr std::size_t kFreeSlots = 512;
constexpr std::size_t kGrowBelowTop = 256;
constexpr auto kFitEvery = std::chrono::milliseconds(5);
constexpr auto kSilenceCheckEvery = std::chrono::milliseconds(100);

PeerId IdOf(const ENetPeer* peer) { return reinterpret_cast<std::uintptr_t>(peer->data); }

std::uint64_t SeedFrom(std::uint64_t seed) {
  return seed ? seed : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

RoomServer::RoomServer(ServerOptions options)
    : options_(std::move(options)), service_(*this, {options_.maxRooms, 64}, SeedFrom(options_.seed)) {
  if (enet_initialize() != 0) throw std::runtime_error("ENet could not start");
}

RoomServer::~RoomServer() {
  if (host_) {
    host_->peerCount = capacity_;  // every slot is reset and freed
    enet_host_destroy(host_);
  }
  enet_deinitialize();
}

int RoomServer::Bind() {
  ENetAddress address{};
  if (enet_address_set_host_ip(&address, options_.host.c_str()) != 0 &&
      enet_address_set_host(&address, options_.host.c_str()) != 0) {
    throw std::invalid_argument("unknown host " + options_.host);
  }
  address.port = static_cast<enet_uint16>(options_.port);
  // A few slots beyond the limit, so that players over it hear why.
  capacity_ = static_cast<std::size_t>(options_.maxPeers) + kSpareSlots;
  host_ = enet_host_create(&address, capacity_, kChannelCount, 0, 0);
  if (!host_) throw std::runtime_error("cannot listen on " + options_.host + ":" + std::to_string(options_.port));
  FitPeerWindow();
  ENetAddress bound{};
  if (enet_socket_get_address(host_->socket, &bound) != 0) throw std::runtime_error("cannot read the bound port");
  return bound.port;
}

void RoomServer::Run() {
  ENetEvent event;
  auto nextFit = std::chrono::steady_clock::now(), nextSilenceCheck = nextFit;
  while (!stopping_) {
    // Sends what the last packets answered, reads what came, and waits at
    // most 50 ms for it; then takes every event already read without going
    // to the socket (and over ENet's peer slots) again for each.
    int got = enet_host_service(host_, &event, 50);
    if (WindowFilling()) FitPeerWindow();
    while (got > 0 && !stopping_) {
      Handle(event);
      got = enet_host_check_events(host_, &event);
    }
    auto now = std::chrono::steady_clock::now();
    if (now >= nextFit) {
      FitPeerWindow();
      nextFit = now + kFitEvery;
    }
    if (now >= nextSilenceCheck) {
      DropSilentPeers();
      nextSilenceCheck = now + kSilenceCheckEvery;
    }
  }
  for (auto& [id, peer] : peers_) enet_peer_disconnect(peer.peer, static_cast<enet_uint32>(DisconnectCause::ServerShutdown));
  enet_host_flush(host_);
}

void RoomServer::Handle(const ENetEvent& event) {
  switch (event.type) {
    case ENET_EVENT_TYPE_CONNECT: {
      if (peers_.size() >= static_cast<std::size_t>(options_.maxPeers)) {
        event.peer->data = nullptr;
        enet_peer_disconnect_later(event.peer, static_cast<enet_uint32>(DisconnectCause::ServerFull));
        break;
      }
      PeerId id = nextId_++;
      event.peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
      enet_peer_timeout(event.peer, 0, static_cast<enet_uint32>(options_.peerTimeoutMs),
                        static_cast<enet_uint32>(options_.peerTimeoutMs));
      peers_[id] = {event.peer, std::chrono::steady_clock::now()};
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
// used or not; with the thousands of slots a full server keeps, the walk
// cost more than the packets. The host is made with every slot, but its
// peerCount (the slots ENet walks and hands out) is kept kFreeSlots above
// the highest slot in use. ENet hands a connection the lowest free slot,
// so the slots in use stay at the bottom.
bool RoomServer::WindowFilling() const {
  std::size_t count = host_->peerCount;
  return count < capacity_ && host_->peers[count - kGrowBelowTop].state != ENET_PEER_STATE_DISCONNECTED;
}

void RoomServer::FitPeerWindow() {
  std::size_t top = host_->peerCount;
  while (top > 0 && host_->peers[top - 1].state == ENET_PEER_STATE_DISCONNECTED) --top;
  // Below the capacity the window always holds more than kGrowBelowTop slots.
  host_->peerCount = std::min(capacity_, top + kFreeSlots);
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

void RoomServer::Send(PeerId to, const std::string& packet, bool reliable) {
  auto found = peers_.find(to);
  if (found == peers_.end()) return;
  ENetPacket* p = enet_packet_create(packet.data(), packet.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
  if (enet_peer_send(found->second.peer, reliable ? kReliableChannel : kStreamChannel, p) != 0) enet_packet_destroy(p);
}

void RoomServer::Disconnect(PeerId who, DisconnectCause cause) {
  auto found = peers_.find(who);
  if (found == peers_.end()) return;
  // The peer leaves its room at once; ENet still delivers the cause.
  enet_peer_disconnect_later(found->second.peer, static_cast<enet_uint32>(cause));
  found->second.peer->data = nullptr;
  peers_.erase(found);
  service_.Disconnected(who);
}

}  // namespace rooms

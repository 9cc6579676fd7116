#pragma once
// The room service on ENet: peers come and go, their packets go to
// RoomService, its answers go back out. The peers are spread over a few
// ENet hosts sharing one UDP port (the kernel keeps each client on one of
// them), so that a packet costs a walk over its host's peers rather than
// over every player's. A few threads read and send for the hosts, each
// host under its own lock; RoomService runs under one lock of its own, so
// that each packet is still handled to its end before the next. Stop() may
// be called from any thread.

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "service/RoomService.h"

struct _ENetHost;
struct _ENetPeer;
struct _ENetEvent;

namespace rooms {

struct ServerOptions {
  std::string host = "127.0.0.1";
  int port = 48231;
  int maxPeers = 4000;       // ENet allows 4095 slots, some kept spare
  int maxRooms = 10000;
  int peerTimeoutMs = 10000; // silence after which a peer is dropped as timed out
  int helloTimeoutMs = 5000; // a peer that has not said Hello by then is dropped
  std::uint64_t seed = 0;    // 0: from the clock
};

class RoomServer : private Outbox {
 public:
  explicit RoomServer(ServerOptions options);
  ~RoomServer() override;
  RoomServer(const RoomServer&) = delete;
  RoomServer& operator=(const RoomServer&) = delete;

  // Binds the address; returns the port (the one picked when it was 0).
  int Bind();
  // Serves until Stop(); then tells every peer the server is going.
  void Run();
  void Stop() { stopping_ = true; }

  const ServiceStats& stats() const { return service_.stats(); }

 private:
  void Send(PeerId to, std::string_view packet, bool reliable) override;
  void Disconnect(PeerId who, DisconnectCause cause) override;
  struct HostShard {
    explicit HostShard(_ENetHost* made) : host(made) {}
    _ENetHost* host;
    std::mutex mutex;                 // the host and its peers
    std::atomic<bool> queued{false};  // packets wait to be sent
  };

  void Serve(std::size_t thread);
  // Whether the call brought any event.
  bool ServiceHost(std::size_t index, std::vector<_ENetEvent>& events);
  void FlushQueued();
  void Handle(std::size_t host, const _ENetEvent& event);
  void FitPeerWindow(_ENetHost* host);
  static int GrowOnConnect(_ENetHost* host, _ENetEvent* event);
  void DropSilentPeers();

  ServerOptions options_;
  RoomService service_;
  std::mutex serviceMutex_;  // service_, peers_, nextId_
  std::vector<std::unique_ptr<HostShard>> shards_;  // all on one port
  std::size_t capacity_ = 0;                         // peer slots made in each host
  std::vector<int> waits_;  // per I/O thread: epoll on its hosts' sockets (host i is thread i % count)
  std::atomic<bool> stopping_{false};
  PeerId nextId_ = 1;
  struct Peer {
    _ENetPeer* peer;
    std::size_t host;
    std::chrono::steady_clock::time_point connectedAt;
  };
  std::unordered_map<PeerId, Peer> peers_;
  static thread_local RoomServer* serving_;  // the server whose Run this thread is in
};

}  // namespace rooms

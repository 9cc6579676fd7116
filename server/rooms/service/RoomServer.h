#pragma once
// The room service on an ENet host: peers come and go, their packets go to
// RoomService, its answers go back out. One thread runs it; Stop() may be
// called from any other.

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <unordered_map>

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
  void Send(PeerId to, const std::string& packet, bool reliable) override;
  void Disconnect(PeerId who, DisconnectCause cause) override;
  void Handle(const _ENetEvent& event);
  void FitPeerWindow();
  bool WindowFilling() const;
  void DropSilentPeers();

  ServerOptions options_;
  RoomService service_;
  _ENetHost* host_ = nullptr;
  std::size_t capacity_ = 0;  // peer slots made
  std::atomic<bool> stopping_{false};
  PeerId nextId_ = 1;
  struct Peer {
    _ENetPeer* peer;
    std::chrono::steady_clock::time_point connectedAt;
  };
  std::unordered_map<PeerId, Peer> peers_;
};

}  // namespace rooms

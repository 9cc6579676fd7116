// How the room server holds up, on loopback:
//  1. relayed remote calls per second against raw ENet echoes measured in
//     the same run: the same packet size, the same number in flight. A
//     relayed call goes through the whole server path (decode, room rules,
//     encode): the master sends it to the master client, itself.
//  2. the round-trip times of remote calls at ROOMS rooms of 2 players, each
//     player sending 10 messages a second (5 pings and 5 answers to the
//     other player's pings).
//  3. a flood of malformed packets at a running server, after which its
//     rooms must still answer.
//
//   rooms_scale [--rooms N] [--seconds S] [--malformed N] [--server FILE]
//
// --server runs another build of tarmacrush-rooms (an older one, to compare
// side by side).

#include <enet/enet.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "protocol/Codec.h"
#include "support/ServerProcess.h"

namespace {

using Clock = std::chrono::steady_clock;

std::int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

const char* serverBinary = TARMACRUSH_ROOMS_BINARY;

// The room server under measurement, its log on the bench's standard error.
struct Server {
  test_support::ServerProcess process{serverBinary, {"--listen", "127.0.0.1:0", "--max-players", "4079"},
                                      test_support::kOwnStderr};
  int port = process.port();
  bool Alive() const { return process.running(); }
};

void SendTo(ENetPeer* peer, const std::string& bytes) {
  enet_peer_send(peer, rooms::kReliableChannel, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
}

ENetAddress Loopback(int port) {
  ENetAddress address{};
  enet_address_set_host_ip(&address, "127.0.0.1");
  address.port = static_cast<enet_uint16>(port);
  return address;
}

// A host with `count` peers connected to `port`, each greeted.
struct Peers {
  ENetHost* host;
  std::vector<ENetPeer*> peers;
  Peers(int port, std::size_t count, bool greet) {
    host = enet_host_create(nullptr, count, rooms::kChannelCount, 0, 0);
    ENetAddress address = Loopback(port);
    for (std::size_t i = 0; i < count; ++i) {
      ENetPeer* peer = enet_host_connect(host, &address, rooms::kChannelCount, 0);
      peer->data = reinterpret_cast<void*>(i);
      peers.push_back(peer);
    }
    std::size_t connected = 0;
    ENetEvent event;
    auto deadline = Clock::now() + std::chrono::seconds(30);
    while (connected < count && Clock::now() < deadline) {
      while (enet_host_service(host, &event, 5) > 0) {
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
          ++connected;
          if (greet) {
            SendTo(event.peer, rooms::Encode(rooms::Hello{rooms::kProtocolVersion, "bench", "1",
                                                          "P" + std::to_string(reinterpret_cast<std::uintptr_t>(event.peer->data))}));
          }
        }
        if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
      }
    }
    if (connected < count) throw std::runtime_error("only " + std::to_string(connected) + " peers connected");
  }
  ~Peers() { enet_host_destroy(host); }
  // Services until `done` or the time is up; `on` sees each decoded message.
  template <typename On, typename Done>
  void Run(Clock::time_point until, On on, Done done) {
    ENetEvent event;
    while (!done() && Clock::now() < until) {
      if (enet_host_service(host, &event, 1) <= 0) continue;
      do {
        if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
        auto message = rooms::DecodeServer(event.packet->data, event.packet->dataLength);
        enet_packet_destroy(event.packet);
        if (message) on(reinterpret_cast<std::uintptr_t>(event.peer->data), *message);
      } while (enet_host_service(host, &event, 0) > 0);
    }
  }
};

// A raw ENet echo server on its own thread: the baseline.
struct EchoServer {
  ENetHost* host;
  int port;
  std::atomic<bool> stop{false};
  std::thread thread;
  EchoServer() {
    ENetAddress address = Loopback(0);
    host = enet_host_create(&address, 8, rooms::kChannelCount, 0, 0);
    ENetAddress bound{};
    enet_socket_get_address(host->socket, &bound);
    port = bound.port;
    thread = std::thread([this] {
      ENetEvent event;
      while (!stop) {
        while (enet_host_service(host, &event, 10) > 0) {
          if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            enet_peer_send(event.peer, event.channelID, enet_packet_create(event.packet->data, event.packet->dataLength, ENET_PACKET_FLAG_RELIABLE));
            enet_packet_destroy(event.packet);
          }
        }
      }
    });
  }
  ~EchoServer() {
    stop = true;
    thread.join();
    enet_host_destroy(host);
  }
};

constexpr int kInFlight = 16;

double EchoRate(double seconds) {
  EchoServer echo;
  Peers client(echo.port, 1, false);
  std::string ping = rooms::Encode(rooms::Rpc{5, "Ping", rooms::RpcTarget::MasterClient, {std::int64_t{0}}});
  for (int i = 0; i < kInFlight; ++i) SendTo(client.peers[0], ping);
  long trips = 0;
  auto start = Clock::now();
  ENetEvent event;
  while (Clock::now() - start < std::chrono::duration<double>(seconds)) {
    while (enet_host_service(client.host, &event, 1) > 0) {
      if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
      enet_packet_destroy(event.packet);
      ++trips;
      SendTo(client.peers[0], ping);
    }
  }
  return trips / seconds;
}

double RelayRate(int port, double seconds) {
  // A room of its own each time: the last run's players linger until the
  // server times them out.
  static int runs = 0;
  Peers players(port, 2, true);
  SendTo(players.peers[0], rooms::Encode(rooms::CreateRoom{"Relay" + std::to_string(runs++), 2, false, true}));
  bool joined = false;
  players.Run(Clock::now() + std::chrono::seconds(5), [&](std::size_t, const rooms::ServerMessage& m) {
    joined = joined || std::holds_alternative<rooms::Joined>(m);
  }, [&] { return joined; });
  std::string call = rooms::Encode(rooms::Rpc{5, "Ping", rooms::RpcTarget::MasterClient, {std::int64_t{0}}});
  for (int i = 0; i < kInFlight; ++i) SendTo(players.peers[0], call);
  long trips = 0;
  auto start = Clock::now();
  players.Run(start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)),
              [&](std::size_t, const rooms::ServerMessage& m) {
                if (!std::holds_alternative<rooms::RpcCall>(m)) return;
                ++trips;
                SendTo(players.peers[0], call);
              }, [] { return false; });
  return trips / seconds;
}

// The players of rooms `first`..`first + count - 1` of two on one client
// host: they connect and meet in their rooms, then ping.
class RoomsClient {
 public:
  RoomsClient(int port, int first, int count)
      : players_(port, static_cast<std::size_t>(count) * 2, true), first_(first), count_(count) {
    auto& peers = players_.peers;
    for (int r = 0; r < count; ++r) SendTo(peers[2 * r], rooms::Encode(rooms::CreateRoom{Name(r), 2, false, true}));
    int ready = 0;
    players_.Run(Clock::now() + std::chrono::seconds(60), [&](std::size_t who, const rooms::ServerMessage& m) {
      if (!std::holds_alternative<rooms::Joined>(m)) return;
      ++ready;
      if (who % 2 == 0) SendTo(peers[who + 1], rooms::Encode(rooms::JoinRoom{Name(static_cast<int>(who / 2))}));
    }, [&] { return ready == 2 * count; });
    if (ready < 2 * count) {
      throw std::runtime_error(std::to_string(ready) + " of " + std::to_string(2 * count) + " players got into their rooms");
    }
  }

  // Each player pings its room five times a second and answers the other's
  // pings: returns the round-trip times in ms.
  std::vector<double> Trips(double seconds) {
    auto& peers = players_.peers;
    std::vector<double> trips;
    std::vector<Clock::time_point> next(peers.size());
    std::mt19937 random(static_cast<unsigned>(first_) + 1);
    auto start = Clock::now();
    for (auto& t : next) t = start + std::chrono::milliseconds(random() % 200);
    auto until = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    auto tick = Clock::now();
    players_.Run(until, [&](std::size_t who, const rooms::ServerMessage& m) {
      auto* call = std::get_if<rooms::RpcCall>(&m);
      if (!call || call->args.empty()) return;
      std::int64_t sent = std::get<std::int64_t>(call->args[0]);
      if (call->method == "Ping") {
        SendTo(peers[who], rooms::Encode(rooms::Rpc{5, "Pong", rooms::RpcTarget::Others, {sent}}));
      } else {
        trips.push_back((NowNs() - sent) / 1e6);
      }
    }, [&] {
      auto now = Clock::now();
      if (now - tick < std::chrono::milliseconds(1)) return false;
      tick = now;
      for (std::size_t i = 0; i < peers.size(); ++i) {
        if (now < next[i]) continue;
        next[i] += std::chrono::milliseconds(200);
        SendTo(peers[i], rooms::Encode(rooms::Rpc{5, "Ping", rooms::RpcTarget::Others, {NowNs()}}));
      }
      return false;
    });
    return trips;
  }

 private:
  std::string Name(int room) const { return "R" + std::to_string(first_ + room); }

  Peers players_;
  int first_, count_;
};

// Round trips at `roomCount` rooms of two. The players are spread over a
// few client threads, as phones are over many machines: one thread
// servicing thousands of ENet peers would measure itself, not the server.
// They connect one client after another (thousands of connections at once
// overflow loopback's buffers), then all ping together.
std::vector<double> LoadedTrips(int port, int roomCount, double seconds) {
  constexpr int kClientThreads = 8;
  std::vector<std::unique_ptr<RoomsClient>> clients;
  for (int t = 0, first = 0; t < kClientThreads; ++t) {
    int count = roomCount / kClientThreads + (t < roomCount % kClientThreads ? 1 : 0);
    if (count > 0) clients.push_back(std::make_unique<RoomsClient>(port, first, count));
    first += count;
  }
  std::vector<std::vector<double>> parts(clients.size());
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < clients.size(); ++t) {
    threads.emplace_back([&, t] { parts[t] = clients[t]->Trips(seconds); });
  }
  for (auto& thread : threads) thread.join();
  std::vector<double> trips;
  for (const auto& part : parts) trips.insert(trips.end(), part.begin(), part.end());
  return trips;
}

bool FloodThenServe(const Server& server, long count) {
  Peers attacker(server.port, 1, true);
  std::mt19937 random(2);
  std::string valid = rooms::Encode(rooms::Rpc{5, "Ping", rooms::RpcTarget::Others, {std::int64_t{1}, 2.5}});
  ENetEvent event;
  for (long i = 0; i < count; ++i) {
    std::string bytes = valid;
    int flips = 1 + random() % 4;
    for (int f = 0; f < flips; ++f) bytes[random() % bytes.size()] = static_cast<char>(random());
    bytes.resize(1 + random() % (bytes.size() + 8), static_cast<char>(random()));
    enet_peer_send(attacker.peers[0], rooms::kStreamChannel, enet_packet_create(bytes.data(), bytes.size(), 0));
    if (i % 256 == 0) {
      while (enet_host_service(attacker.host, &event, 0) > 0) {
        if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
      }
    }
  }
  // The rooms in play still answer.
  return server.Alive() && RelayRate(server.port, 0.5) > 0;
}

int Measure(int roomCount, double seconds, long malformed);

}  // namespace

int main(int argc, char** argv) {
  int roomCount = 1000;
  double seconds = 5;
  long malformed = 1000000;
  const char* usage =
      "usage: rooms_scale [--rooms N] [--seconds S] [--malformed N] [--server FILE]\n"
      "Measures the room server on loopback: relayed calls against raw ENet echoes,\n"
      "round trips at N rooms of 2 players (default 1000, for S seconds, default 5),\n"
      "and a flood of N malformed packets (default 1000000). --server runs another\n"
      "build of tarmacrush-rooms.\n";
  for (int i = 1; i < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "-h" || arg == "--help") {
      std::fputs(usage, stdout);
      return 0;
    }
    if (i + 1 >= argc) {
      std::fprintf(stderr, "rooms_scale: %s needs a value\n%s", arg.c_str(), usage);
      return 2;
    }
    if (arg == "--rooms") roomCount = std::stoi(argv[i + 1]);
    else if (arg == "--seconds") seconds = std::stod(argv[i + 1]);
    else if (arg == "--malformed") malformed = std::stol(argv[i + 1]);
    else if (arg == "--server") serverBinary = argv[i + 1];
    else {
      std::fprintf(stderr, "rooms_scale: unknown option %s\n%s", arg.c_str(), usage);
      return 2;
    }
  }
  if (enet_initialize() != 0) return 1;
  try {
    return Measure(roomCount, seconds, malformed);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "rooms_scale: %s\n", error.what());
    return 1;
  }
}

namespace {

int Measure(int roomCount, double seconds, long malformed) {
  Server server;
  double echo = EchoRate(seconds);
  double relay = RelayRate(server.port, seconds);
  std::printf("raw ENet echo round trips/s   %10.0f\n", echo);
  std::printf("relayed remote calls/s        %10.0f\n", relay);
  std::printf("ratio (goal >= 0.8)           %10.2f\n", relay / echo);

  std::vector<double> trips = LoadedTrips(server.port, roomCount, seconds);
  std::sort(trips.begin(), trips.end());
  if (!trips.empty()) {
    auto at = [&](double q) { return trips[std::min(trips.size() - 1, static_cast<std::size_t>(q * trips.size()))]; };
    std::fflush(stdout);
    std::printf("%d rooms x 2 players x 10 msg/s: %zu round trips, p50 %.3f ms, p99 %.3f ms (goal <= 2 ms)\n",
                roomCount, trips.size(), at(0.5), at(0.99));
  }
  bool serving = FloodThenServe(server, malformed);
  std::printf("%ld malformed packets: server %s\n", malformed, serving ? "still serving its rooms" : "NOT SERVING");
  return serving ? 0 : 1;
}

}  // namespace

#pragma once
// A bare ENet peer speaking the room protocol, for the server's tests: it
// sends what a test asks, byte for byte if need be, and hands back what
// the server answered, by message type.

#include <chrono>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "protocol/Codec.h"

struct _ENetHost;
struct _ENetPeer;

namespace rooms_test {

using namespace std::chrono_literals;

class RawClient {
 public:
  explicit RawClient(int port);
  ~RawClient();
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;

  void Send(const rooms::ClientMessage& message);
  void SendBytes(const std::string& bytes, std::uint8_t channel = rooms::kReliableChannel);
  // Hello, and waits for the Welcome.
  void Greet(const std::string& nickname, const std::string& gameVersion = "1");

  // The first message of type T in arrival order; messages of other types
  // that came before it stay queued. Throws when none arrives in time.
  template <typename T>
  T Next(std::chrono::milliseconds timeout = 3s) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
      for (auto it = inbox_.begin(); it != inbox_.end(); ++it) {
        if (auto* found = std::get_if<T>(&*it)) {
          T message = std::move(*found);
          inbox_.erase(it);
          return message;
        }
      }
      if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error(std::string("no message arrived of type ") + typeid(T).name());
      Pump(10ms);
    }
  }
  // Everything that arrives within `wait`, in order, emptying the queue.
  std::deque<rooms::ServerMessage> Drain(std::chrono::milliseconds wait = 200ms);
  // The cause the server gave when it disconnected us.
  std::optional<rooms::DisconnectCause> AwaitDisconnect(std::chrono::milliseconds timeout = 5s);
  // Drops the connection without a word to the server, as a phone that
  // lost its network does.
  void Vanish();
  void Pump(std::chrono::milliseconds wait);

 private:
  _ENetHost* host_ = nullptr;
  _ENetPeer* peer_ = nullptr;
  std::deque<rooms::ServerMessage> inbox_;
  std::optional<rooms::DisconnectCause> disconnected_;
};

}  // namespace rooms_test

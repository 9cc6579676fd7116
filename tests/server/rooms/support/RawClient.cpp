/*
 * Runs one ENet connection by hand: outgoing messages are encoded, put on a channel and flushed,
 * while incoming packets are decoded into a queue. After the constructor's handshake, packets are
 * read only while Pump runs, and Next, Drain and AwaitDisconnect call it to wait. Pump also
 * records the cause of a disconnect, which AwaitDisconnect returns and the destructor checks.
 */
#include "support/RawClient.h"

#include <enet/enet.h>

#include <utility>

namespace rooms_test {

RawClient::RawClient(int port) {
  // Static, so ENet starts once per process however many clients a test makes; a failed start is
  // remembered and throws for later clients too.
  static const bool started = enet_initialize() == 0;
  if (!started) throw std::runtime_error("ENet could not start");
  host_ = enet_host_create(nullptr, 1, rooms::kChannelCount, 0, 0);
  if (!host_) throw std::runtime_error("no client host");
  ENetAddress address{};
  enet_address_set_host_ip(&address, "127.0.0.1");
  address.port = static_cast<enet_uint16>(port);
  peer_ = enet_host_connect(host_, &address, rooms::kChannelCount, 0);
  ENetEvent event;
  // The connect call only queues the request; servicing the host, here for up to 3 seconds,
  // carries out the handshake.
  if (enet_host_service(host_, &event, 3000) <= 0 || event.type != ENET_EVENT_TYPE_CONNECT) {
    throw std::runtime_error("could not connect to the room server");
  }
  enet_host_flush(host_);  // the handshake's last word, or the server never sees us
}

RawClient::~RawClient() {
  // After a disconnect or Vanish there is no connection left to close. Otherwise the notice goes
  // out at once, without waiting for an answer.
  if (peer_ && !disconnected_) {
    enet_peer_disconnect_now(peer_, 0);
  }
  enet_host_destroy(host_);
}

void RawClient::Send(const rooms::ClientMessage& message) {
  bool stream = std::holds_alternative<rooms::Transform>(message);
  SendBytes(rooms::Encode(message), stream ? rooms::kStreamChannel : rooms::kReliableChannel);
}

void RawClient::SendBytes(const std::string& bytes, std::uint8_t channel) {
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(),
                                          channel == rooms::kReliableChannel ? ENET_PACKET_FLAG_RELIABLE : 0);
  enet_peer_send(peer_, channel, packet);
  enet_host_flush(host_);
}

void RawClient::Greet(const std::string& nickname, const std::string& gameVersion) {
  Send(rooms::Hello{rooms::kProtocolVersion, "tarmacrush", gameVersion, nickname});
  Next<rooms::Welcome>();
}

void RawClient::Pump(std::chrono::milliseconds wait) {
  ENetEvent event;
  int timeout = static_cast<int>(wait.count());
  while (enet_host_service(host_, &event, static_cast<enet_uint32>(timeout)) > 0) {
    // Only the first service call may wait. With three packets ready, the later calls take the
    // rest without adding to the delay.
    timeout = 0;
    if (event.type == ENET_EVENT_TYPE_RECEIVE) {
      auto message = rooms::DecodeServer(event.packet->data, event.packet->dataLength);
      // Freed before the check, so a malformed packet does not leak when the throw follows.
      enet_packet_destroy(event.packet);
      if (!message) throw std::runtime_error("the server sent a malformed packet");
      inbox_.push_back(std::move(*message));
    } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
      disconnected_ = static_cast<rooms::DisconnectCause>(event.data);
    }
  }
}

std::deque<rooms::ServerMessage> RawClient::Drain(std::chrono::milliseconds wait) {
  Pump(wait);
  return std::exchange(inbox_, {});
}

std::optional<rooms::DisconnectCause> RawClient::AwaitDisconnect(std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!disconnected_ && std::chrono::steady_clock::now() < deadline) Pump(10ms);
  return disconnected_;
}

void RawClient::Vanish() {
  // A reset sends nothing and raises no event, so the cause is set by hand; that also keeps the
  // destructor from sending a notice.
  enet_peer_reset(peer_);
  disconnected_ = rooms::DisconnectCause::ClientDisconnect;
}

}  // namespace rooms_test

#pragma once
// Turns messages into packets and back. Decoding never trusts its input:
// a packet that is too large, not one msgpack array, of an unknown code,
// of the wrong shape or with a field beyond its limit gives no message
// (and the reason, for the counters), never an exception.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/Protocol.h"

namespace rooms {

std::string Encode(const ClientMessage& message);
std::string Encode(const ServerMessage& message);
// The same packet in a buffer of the calling thread's own, without an
// allocation: good until the thread's next encoding.
std::string_view EncodeInPlace(const ServerMessage& message);

std::optional<ClientMessage> DecodeClient(const void* data, std::size_t size, std::string* why = nullptr);
std::optional<ServerMessage> DecodeServer(const void* data, std::size_t size, std::string* why = nullptr);

}  // namespace rooms

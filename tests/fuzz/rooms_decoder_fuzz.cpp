// libFuzzer target: the room protocol's decoders on any bytes. Whatever a
// peer sends, decoding returns a message or nothing, never crashes, and a
// message it returns writes back to bytes that decode to the same message.
//
//   cmake --preset fuzz && cmake --build --preset fuzz
//   build/fuzz/tests/rooms_decoder_fuzz -max_total_time=60

#include <cstdint>
#include <cstdlib>

#include "protocol/Codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (auto message = rooms::DecodeClient(data, size)) {
    std::string bytes = rooms::Encode(*message);
    auto again = rooms::DecodeClient(bytes.data(), bytes.size());
    if (!again || rooms::Encode(*again) != bytes) std::abort();
  }
  if (auto message = rooms::DecodeServer(data, size)) {
    std::string bytes = rooms::Encode(*message);
    auto again = rooms::DecodeServer(bytes.data(), bytes.size());
    if (!again || rooms::Encode(*again) != bytes) std::abort();
  }
  return 0;
}

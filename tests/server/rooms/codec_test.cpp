// The protocol's codec: what it writes it reads back, and what a peer could
// send that is not a message is refused rather than read.

#include <gtest/gtest.h>

#include "protocol/Codec.h"

using namespace rooms;

namespace {

// Encodes messages to bytes and decodes them again, in both directions, then feeds the client
// decoder bytes it must refuse. A decoder returns an empty result for a refusal and can give the
// reason through an optional pointer. The encoder does not enforce the limits, so the tests can
// use it to build messages that break them.
TEST(RoomsCodec, ClientMessagesReadBackAsWritten) {
  // The Instantiate row carries one value of each argument kind: none, boolean, integer, floating
  // point and text.
  const ClientMessage messages[] = {
      Hello{kProtocolVersion, "tarmacrush", "7", "Ann"},
      CreateRoom{"Room407", 2, false, true},
      Instantiate{1001, "PhotonPrefabs/PhotonPlayer", {1, 2, 3}, {0, 0, 0.5f, 1},
                  {std::monostate{}, true, std::int64_t{-4}, 2.5, std::string("red")}},
      Rpc{5, "RPC_SyncTimer", RpcTarget::MasterClient, {12.25}},
      Transform{1001, {1, 2, 3}, {0, 0, 0, 1}},
  };
  for (const ClientMessage& message : messages) {
    std::string bytes = Encode(message);
    std::string why;
    auto read = DecodeClient(bytes.data(), bytes.size(), &why);
    ASSERT_TRUE(read) << why;
    // The index tells which message type was read. Encoding the result again and comparing bytes
    // then covers the fields without needing a comparison for each type.
    EXPECT_EQ(read->index(), message.index());
    EXPECT_EQ(Encode(*read), bytes);
  }
}

TEST(RoomsCodec, ServerMessagesReadBackAsWritten) {
  // Used twice below: inside a Joined message as an existing object, and as a message of its own.
  Instantiated car{1, 1001, "PhotonPrefabs/PhotonPlayer", {1, 2, 0}, {0, 0, 0, 1}, {std::int64_t{3}}};
  const ServerMessage messages[] = {
      RoomList{true, {{"Tom", 1, 2, true, true}, {"Ann", 2, 2, false, true}}},
      Joined{{"Tom", 2, 2, true, true}, 2, 1, {{1, "Ann"}, {2, "Bob"}}, "WaitingScene", {car}},
      car,
      RpcCall{2, 5, "RPC_SyncTimer", {12.5}},
      Failed{Op::JoinRoom, Failure::Closed},
  };
  for (const ServerMessage& message : messages) {
    std::string bytes = Encode(message);
    std::string why;
    auto read = DecodeServer(bytes.data(), bytes.size(), &why);
    ASSERT_TRUE(read) << why;
    EXPECT_EQ(read->index(), message.index());
    EXPECT_EQ(Encode(*read), bytes);
  }
}

TEST(RoomsCodec, RefusesWhatIsNotAWellFormedMessage) {
  std::string hello = Encode(Hello{kProtocolVersion, "tarmacrush", "1", "Ann"});
  // Most rows break one rule and leave the rest intact. The truncated and trailing rows start from
  // a valid greeting. The row with a bad target overwrites the next-to-last byte of a valid call.
  // Others go one past a limit, such as 17 arguments or a packet of kPacketBytes + 1.
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"not an array", std::string("\x05", 1)},
      {"an empty array", std::string("\x90", 1)},
      {"an unknown code", std::string("\x91\x63", 2)},
      {"a server event from a client", Encode(LeftRoom{})},
      {"a field short", std::string("\x92\x01\x01", 3)},
      {"truncated", hello.substr(0, hello.size() - 2)},
      {"trailing bytes", hello + '\0'},
      {"a string where a number goes", Encode(Destroy{1}).substr(0, 2) + "\xa1x"},
      {"a nickname too long", Encode(Hello{kProtocolVersion, "t", "1", std::string(33, 'n')})},
      {"too many arguments", Encode(Rpc{5, "M", RpcTarget::All, Values(17, std::int64_t{1})})},
      {"a target out of range", Encode(Rpc{5, "M", RpcTarget::All, {}}).replace(Encode(Rpc{5, "M", RpcTarget::All, {}}).size() - 2, 1, "\x07")},
      {"a huge claimed array", std::string("\xdd\x7f\xff\xff\xff\x01", 6)},
      {"nested too deep", std::string("\x95\x0b\x91\x91\x91\x91\x91\x01", 8)},
      {"oversized", std::string(Limits::kPacketBytes + 1, '\xc0')},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(DecodeClient(c.bytes.data(), c.bytes.size())) << c.what;
  }
}

TEST(RoomsCodec, NumbersOutsideTheirRangeAreRefused) {
  Instantiate object{1001, "P", {1e10f, 0, 0}, {0, 0, 0, 1}, {}};
  std::string bytes = Encode(object);
  EXPECT_FALSE(DecodeClient(bytes.data(), bytes.size()));
  // NaN needs its own case because it compares false with every bound, so a check written as
  // "greater than the maximum" would let it through.
  object.position = {std::numeric_limits<float>::quiet_NaN(), 0, 0};
  bytes = Encode(object);
  EXPECT_FALSE(DecodeClient(bytes.data(), bytes.size()));
}

}  // namespace

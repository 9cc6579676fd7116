#pragma once
// The room service's wire protocol, version 1 (docs/rooms-protocol.md).
// Every message is one ENet packet holding one msgpack array whose first
// element is the message code. The same definitions serve the server and
// the game's client, so the two cannot drift apart.

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace rooms {

inline constexpr std::uint32_t kProtocolVersion = 1;

// ENet channels: commands and events are reliable and ordered on channel 0;
// the transform stream is unreliable and sequenced on channel 1.
inline constexpr std::uint8_t kReliableChannel = 0;
inline constexpr std::uint8_t kStreamChannel = 1;
inline constexpr std::size_t kChannelCount = 2;

// What a peer may send: anything larger or deeper is dropped unread.
struct Limits {
  static constexpr std::size_t kPacketBytes = 4096;
  static constexpr std::size_t kNameBytes = 64;       // room names, app ids, game versions
  static constexpr std::size_t kNicknameBytes = 32;
  static constexpr std::size_t kSceneBytes = 64;
  static constexpr std::size_t kTemplateBytes = 128;
  static constexpr std::size_t kMethodBytes = 64;
  static constexpr std::size_t kStringValueBytes = 256;
  static constexpr std::size_t kValues = 16;          // arguments of a call, instantiation data
  static constexpr int kRoomPlayers = 16;             // the most players a room can be made for
  // A player's networked objects have view ids number * kViewsPerPlayer + 1..999;
  // ids below kViewsPerPlayer belong to the scene's own views.
  static constexpr std::int32_t kViewsPerPlayer = 1000;
};

// Client to server.
enum class Op : std::uint8_t {
  Hello = 1,
  SetNickname = 2,
  JoinLobby = 3,
  LeaveLobby = 4,
  CreateRoom = 5,
  JoinRoom = 6,
  JoinRandom = 7,
  LeaveRoom = 8,
  SetRoomProperties = 9,
  LoadScene = 10,
  Instantiate = 11,
  Destroy = 12,
  Rpc = 13,
  Transform = 14,
};

// Server to client.
enum class Event : std::uint8_t {
  Welcome = 101,
  RoomList = 102,
  Joined = 103,
  Failed = 104,
  PlayerEntered = 105,
  PlayerLeft = 106,
  MasterSwitched = 107,
  RoomChanged = 108,
  SceneLoad = 109,
  Instantiated = 110,
  Destroyed = 111,
  RpcCall = 112,
  TransformUpdate = 113,
  LeftRoom = 114,
};

// Why a create or join was refused.
enum class Failure : std::uint8_t {
  NameTaken = 1,
  NotFound = 2,
  Full = 3,
  Closed = 4,
  NoMatch = 5,        // join random: no open room with space
  TooManyRooms = 6,   // the server's room limit is reached
  InvalidOptions = 7, // an empty name, a size out of range
  AlreadyInRoom = 8,
  NotReady = 9,       // no Hello yet
};

// Sent as the data of an ENet disconnect; the client adds the causes it
// sees itself (its own disconnect, a lost server).
enum class DisconnectCause : std::uint32_t {
  None = 0,
  ClientDisconnect = 1,  // the client asked
  ClientTimeout = 2,     // the client stopped hearing the server
  ServerTimeout = 3,     // the server stopped hearing the client (or no Hello in time)
  ServerShutdown = 4,
  ProtocolMismatch = 5,
  ServerFull = 6,
};

enum class RpcTarget : std::uint8_t { Others = 0, All = 1, MasterClient = 2 };

// A scalar argument of a remote call or of instantiation data.
using Value = std::variant<std::monostate, bool, std::int64_t, double, std::string>;
using Values = std::vector<Value>;
using Vec3 = std::array<float, 3>;
using Quat = std::array<float, 4>;

struct RoomInfo {
  std::string name;
  int players = 0;
  int maxPlayers = 0;
  bool open = true;
  bool visible = true;
  bool operator==(const RoomInfo&) const = default;
};

struct PlayerInfo {
  int number = 0;
  std::string nickname;
  bool operator==(const PlayerInfo&) const = default;
};

// ---- client to server ----
struct Hello {
  std::uint32_t protocol = kProtocolVersion;
  std::string app;
  std::string gameVersion;
  std::string nickname;
};
struct SetNickname { std::string nickname; };
struct JoinLobby {};
struct LeaveLobby {};
struct CreateRoom {
  std::string name;
  int maxPlayers = 2;
  bool visible = true;
  bool open = true;
};
struct JoinRoom { std::string name; };
struct JoinRandom {};
struct LeaveRoom {};
struct SetRoomProperties {
  bool open = true;
  bool visible = true;
};
struct LoadScene { std::string scene; };
struct Instantiate {
  std::int32_t viewId = 0;
  std::string templatePath;
  Vec3 position{};
  Quat rotation{0, 0, 0, 1};
  Values data;
};
struct Destroy { std::int32_t viewId = 0; };
struct Rpc {
  std::int32_t viewId = 0;
  std::string method;
  RpcTarget target = RpcTarget::Others;
  Values args;
};
struct Transform {
  std::int32_t viewId = 0;
  Vec3 position{};
  Quat rotation{0, 0, 0, 1};
};

using ClientMessage = std::variant<Hello, SetNickname, JoinLobby, LeaveLobby, CreateRoom, JoinRoom, JoinRandom,
                                   LeaveRoom, SetRoomProperties, LoadScene, Instantiate, Destroy, Rpc, Transform>;

// ---- server to client ----
struct Welcome { std::uint32_t protocol = kProtocolVersion; };
struct RoomList {
  bool full = false;  // true: the whole list on joining the lobby; false: changes only
  std::vector<RoomInfo> rooms;
};
struct Instantiated {
  int owner = 0;
  std::int32_t viewId = 0;
  std::string templatePath;
  Vec3 position{};
  Quat rotation{0, 0, 0, 1};
  Values data;
};
struct Joined {
  RoomInfo room;
  int self = 0;
  int master = 0;
  std::vector<PlayerInfo> players;  // in join order
  std::string scene;                // the master's current scene, empty before any load
  std::vector<Instantiated> objects;
};
struct Failed {
  Op op = Op::JoinRoom;
  Failure why = Failure::NotFound;
};
struct PlayerEntered { PlayerInfo player; };
struct PlayerLeft { int number = 0; };
struct MasterSwitched { int number = 0; };
struct RoomChanged {
  bool open = true;
  bool visible = true;
};
struct SceneLoad { std::string scene; };
struct Destroyed { std::int32_t viewId = 0; };
struct RpcCall {
  int sender = 0;
  std::int32_t viewId = 0;
  std::string method;
  Values args;
};
struct TransformUpdate {
  int sender = 0;
  std::int32_t viewId = 0;
  Vec3 position{};
  Quat rotation{0, 0, 0, 1};
};
struct LeftRoom {};

using ServerMessage = std::variant<Welcome, RoomList, Joined, Failed, PlayerEntered, PlayerLeft, MasterSwitched,
                                   RoomChanged, SceneLoad, Instantiated, Destroyed, RpcCall, TransformUpdate,
                                   LeftRoom>;

const char* FailureName(Failure why);
const char* DisconnectCauseName(DisconnectCause cause);

}  // namespace rooms

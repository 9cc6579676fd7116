/*
 * Packs client and server messages into msgpack arrays and rebuilds them from received bytes.
 * Encoding visits the message variant, and the matching Write overload sends the code and then the
 * fields through a Writer over a per-thread buffer. Decoding runs Parse, which yields the array
 * and its code, then ReadClient or ReadServer, which pick a case by code and pull fields through a
 * Reader. Failed checks throw Malformed, and Decode turns that into an empty result. Fields carry
 * no names on the wire, so each Write and its matching read case must list them in the same order.
 */
#include "protocol/Codec.h"

#include <cmath>
#include <msgpack.hpp>
#include <stdexcept>
#include <type_traits>

namespace rooms {
namespace {

// ---- writing ----

// Writes into one buffer per thread, kept from message to message: a
// message costs no allocation but the packet it becomes.
class Writer {
 public:
  // Clearing here starts the new message, and it also wipes whatever the previous Writer on this
  // thread left behind. Two Writers must therefore not be in use on one thread at once, since both
  // would append to the same buffer.
  Writer() : buffer_(Buffer()), packer_(buffer_) { buffer_.clear(); }
  void Array(std::size_t n) { packer_.pack_array(static_cast<std::uint32_t>(n)); }
  void Code(std::uint8_t code) { packer_.pack_uint8(code); }
  // msgpack picks the shortest form that holds the value, so 5 takes one byte despite the 64-bit
  // call. Non-negative values go out as unsigned integers, which is why Reader::Int has to accept
  // both integer types.
  void Int(std::int64_t value) { packer_.pack_int64(value); }
  void Bool(bool value) { value ? packer_.pack_true() : packer_.pack_false(); }
  void Float(float value) { packer_.pack_float(value); }
  void String(const std::string& text) {
    packer_.pack_str(static_cast<std::uint32_t>(text.size()));
    packer_.pack_str_body(text.data(), static_cast<std::uint32_t>(text.size()));
  }
  template <std::size_t N>
  void Floats(const std::array<float, N>& values) {
    // The numbers form a nested array that counts as one field of the message: a position is one
    // field holding three items.
    Array(N);
    for (float value : values) Float(value);
  }
  void Values(const rooms::Values& values) {
    Array(values.size());
    for (const Value& value : values) {
      std::visit(
          [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // The chain tests the alternatives of Value one by one, and the last branch takes what
            // remains, std::string. A new alternative needs a branch here and a case in
            // Reader::ValueOf.
            if constexpr (std::is_same_v<T, std::monostate>) packer_.pack_nil();
            else if constexpr (std::is_same_v<T, bool>) Bool(v);
            else if constexpr (std::is_same_v<T, std::int64_t>) Int(v);
            else if constexpr (std::is_same_v<T, double>) packer_.pack_double(v);
            else String(v);
          },
          value);
    }
  }
  // A nested record without a code of its own, read back by ReadRoom. The count of 5 must change
  // together with the one there.
  void Room(const RoomInfo& room) {
    Array(5);
    String(room.name);
    Int(room.players);
    Int(room.maxPlayers);
    Bool(room.open);
    Bool(room.visible);
  }
  void Player(const PlayerInfo& player) {
    Array(2);
    Int(player.number);
    String(player.nickname);
  }
  // Shared by the Instantiated event and the object list of Joined, so both carry the same six
  // items and ReadObject can read either.
  void Object(const Instantiated& m) {
    Array(6);
    Int(m.owner);
    Int(m.viewId);
    String(m.templatePath);
    Floats(m.position);
    Floats(m.rotation);
    Values(m.data);
  }
  // Copies the bytes out, so the result survives later encodings; View only points into the
  // thread's buffer.
  std::string Take() { return std::string(View()); }
  std::string_view View() const { return {buffer_.data(), buffer_.size()}; }

 private:
  static msgpack::sbuffer& Buffer() {
    thread_local msgpack::sbuffer buffer;
    return buffer;
  }

  // Must stay declared before packer_: members are initialised in this order, and packer_ is built
  // on this reference.
  msgpack::sbuffer& buffer_;
  msgpack::packer<msgpack::sbuffer> packer_;
};

// Starts a message. `fields` leaves out the code, hence the extra one: Hello passes 4 and becomes
// an array of 5 items. The caller must then write exactly that many items, because the array
// length is already in the buffer.
template <typename E>
void Head(Writer& w, E code, std::size_t fields) {
  w.Array(fields + 1);
  w.Code(static_cast<std::uint8_t>(code));
}

// One Write overload exists per message type, and std::visit selects it by the type held in the
// variant. The count given to Head is the same number the read case passes to Fields.
void Write(Writer& w, const Hello& m) {
  Head(w, Op::Hello, 4);
  w.Int(m.protocol);
  w.String(m.app);
  w.String(m.gameVersion);
  w.String(m.nickname);
}
void Write(Writer& w, const SetNickname& m) { Head(w, Op::SetNickname, 1), w.String(m.nickname); }
void Write(Writer& w, const JoinLobby&) { Head(w, Op::JoinLobby, 0); }
void Write(Writer& w, const LeaveLobby&) { Head(w, Op::LeaveLobby, 0); }
// Here `visible` goes before `open`, the reverse of SetRoomProperties and of the room record. Both
// are booleans, so swapping them on one side only would still decode, with the two values
// exchanged.
void Write(Writer& w, const CreateRoom& m) {
  Head(w, Op::CreateRoom, 4);
  w.String(m.name);
  w.Int(m.maxPlayers);
  w.Bool(m.visible);
  w.Bool(m.open);
}
void Write(Writer& w, const JoinRoom& m) { Head(w, Op::JoinRoom, 1), w.String(m.name); }
void Write(Writer& w, const JoinRandom&) { Head(w, Op::JoinRandom, 0); }
void Write(Writer& w, const LeaveRoom&) { Head(w, Op::LeaveRoom, 0); }
void Write(Writer& w, const SetRoomProperties& m) { Head(w, Op::SetRoomProperties, 2), w.Bool(m.open), w.Bool(m.visible); }
void Write(Writer& w, const LoadScene& m) { Head(w, Op::LoadScene, 1), w.String(m.scene); }
void Write(Writer& w, const Instantiate& m) {
  Head(w, Op::Instantiate, 5);
  w.Int(m.viewId);
  w.String(m.templatePath);
  w.Floats(m.position);
  w.Floats(m.rotation);
  w.Values(m.data);
}
void Write(Writer& w, const Destroy& m) { Head(w, Op::Destroy, 1), w.Int(m.viewId); }
void Write(Writer& w, const Rpc& m) {
  Head(w, Op::Rpc, 4);
  w.Int(m.viewId);
  w.String(m.method);
  // Sent as its number, 0 to 2, the range the Rpc case of ReadClient accepts.
  w.Int(static_cast<int>(m.target));
  w.Values(m.args);
}
void Write(Writer& w, const Transform& m) {
  Head(w, Op::Transform, 3);
  w.Int(m.viewId);
  w.Floats(m.position);
  w.Floats(m.rotation);
}

void Write(Writer& w, const Welcome& m) { Head(w, Event::Welcome, 1), w.Int(m.protocol); }
void Write(Writer& w, const RoomList& m) {
  Head(w, Event::RoomList, 2);
  w.Bool(m.full);
  w.Array(m.rooms.size());
  for (const RoomInfo& room : m.rooms) w.Room(room);
}
// Six fields follow the code, and each list counts as one of them whatever its length. An empty
// player or object list is still written, as an array of zero items.
void Write(Writer& w, const Joined& m) {
  Head(w, Event::Joined, 6);
  w.Room(m.room);
  w.Int(m.self);
  w.Int(m.master);
  w.Array(m.players.size());
  for (const PlayerInfo& player : m.players) w.Player(player);
  w.String(m.scene);
  w.Array(m.objects.size());
  for (const Instantiated& object : m.objects) w.Object(object);
}
void Write(Writer& w, const Failed& m) {
  Head(w, Event::Failed, 2);
  w.Int(static_cast<int>(m.op));
  w.Int(static_cast<int>(m.why));
}
void Write(Writer& w, const PlayerEntered& m) { Head(w, Event::PlayerEntered, 1), w.Player(m.player); }
void Write(Writer& w, const PlayerLeft& m) { Head(w, Event::PlayerLeft, 1), w.Int(m.number); }
void Write(Writer& w, const MasterSwitched& m) { Head(w, Event::MasterSwitched, 1), w.Int(m.number); }
void Write(Writer& w, const RoomChanged& m) { Head(w, Event::RoomChanged, 2), w.Bool(m.open), w.Bool(m.visible); }
void Write(Writer& w, const SceneLoad& m) { Head(w, Event::SceneLoad, 1), w.String(m.scene); }
// The object is a single nested field, so the message has two items: the code and a six-item
// array. This equals a Head with one field.
void Write(Writer& w, const Instantiated& m) {
  w.Array(2);
  w.Code(static_cast<std::uint8_t>(Event::Instantiated));
  w.Object(m);
}
void Write(Writer& w, const Destroyed& m) { Head(w, Event::Destroyed, 1), w.Int(m.viewId); }
void Write(Writer& w, const RpcCall& m) {
  Head(w, Event::RpcCall, 4);
  w.Int(m.sender);
  w.Int(m.viewId);
  w.String(m.method);
  w.Values(m.args);
}
void Write(Writer& w, const TransformUpdate& m) {
  Head(w, Event::TransformUpdate, 4);
  w.Int(m.sender);
  w.Int(m.viewId);
  w.Floats(m.position);
  w.Floats(m.rotation);
}
void Write(Writer& w, const LeftRoom&) { Head(w, Event::LeftRoom, 0); }

// ---- reading ----

struct Malformed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads the fields of one msgpack array in order, checking each.
class Reader {
 public:
  // `skip` leading items are not fields (a message's code).
  Reader(const msgpack::object& array, std::size_t fields, std::uint32_t skip = 0) {
    if (array.type != msgpack::type::ARRAY) throw Malformed("not an array");
    // The count must match exactly, so both missing and extra items are refused. For Hello, 4
    // fields plus 1 skipped item demand an array of 5. Adding a field to a message thus makes
    // peers with the old shape fail to decode it.
    if (array.via.array.size != fields + skip) throw Malformed("wrong number of fields");
    // Borrowed from the parsed object, not copied: a Reader is good only as long as the thread's
    // zone still holds that parse.
    items_ = array.via.array.ptr;
    size_ = array.via.array.size;
    next_ = skip;
  }
  const msgpack::object& Next() {
    // The constructor has already matched the array's length, so this triggers only when a caller
    // reads more fields than it announced.
    if (next_ >= size_) throw Malformed("missing field");
    return items_[next_++];
  }
  std::int64_t Int(std::int64_t lowest, std::int64_t highest) {
    const msgpack::object& o = Next();
    std::int64_t value = 0;
    if (o.type == msgpack::type::POSITIVE_INTEGER) {
      // Checked before the cast: 2^63 and above does not fit the signed type and would otherwise
      // turn negative, escaping a test against `highest`.
      if (o.via.u64 > static_cast<std::uint64_t>(INT64_MAX)) throw Malformed("integer out of range");
      value = static_cast<std::int64_t>(o.via.u64);
    } else if (o.type == msgpack::type::NEGATIVE_INTEGER) {
      value = o.via.i64;
    } else {
      throw Malformed("not an integer");
    }
    // Both bounds are inclusive. Callers rely on this test when they narrow the result to int,
    // int32_t or an enum.
    if (value < lowest || value > highest) throw Malformed("integer out of range");
    return value;
  }
  bool Bool() {
    const msgpack::object& o = Next();
    if (o.type != msgpack::type::BOOLEAN) throw Malformed("not a boolean");
    return o.via.boolean;
  }
  std::string String(std::size_t limit) { return StringOf(Next(), limit); }
  template <std::size_t N>
  std::array<float, N> Floats() {
    // The inner Reader insists on exactly N items, so a rotation of three numbers is refused, not
    // padded.
    Reader inner(Next(), N);
    std::array<float, N> values{};
    for (float& value : values) value = inner.Float();
    return values;
  }
  float Float() {
    // msgpack-cxx writes a float with a whole value as an integer.
    const msgpack::object& o = Next();
    double value = 0;
    // msgpack keeps both float widths in the same double member, so one branch serves the two
    // types.
    if (o.type == msgpack::type::FLOAT32 || o.type == msgpack::type::FLOAT64) value = o.via.f64;
    else if (o.type == msgpack::type::POSITIVE_INTEGER) value = static_cast<double>(o.via.u64);
    else if (o.type == msgpack::type::NEGATIVE_INTEGER) value = static_cast<double>(o.via.i64);
    else throw Malformed("not a number");
    // The finiteness test is needed besides the magnitude test, because a comparison with NaN is
    // false and would let it through. The bound of 1e9 also keeps the conversion to float within
    // range.
    if (!std::isfinite(value) || std::fabs(value) > 1e9) throw Malformed("number out of range");
    return static_cast<float>(value);
  }
  rooms::Values Values() {
    const msgpack::object& o = Next();
    // The count is checked before anything is copied: 16 values pass and 17 are refused. An empty
    // array is valid and gives an empty list.
    if (o.type != msgpack::type::ARRAY || o.via.array.size > Limits::kValues) throw Malformed("bad values");
    rooms::Values values;
    for (std::uint32_t i = 0; i < o.via.array.size; ++i) values.push_back(ValueOf(o.via.array.ptr[i]));
    return values;
  }
  // An array of records, each read by `read`.
  template <typename F>
  void Each(std::size_t limit, F read) {
    // Only an upper limit applies, so an empty list calls `read` zero times. `read` gets the raw
    // item and checks its shape itself; an exception from it ends the whole decoding.
    const msgpack::object& o = Next();
    if (o.type != msgpack::type::ARRAY || o.via.array.size > limit) throw Malformed("bad list");
    for (std::uint32_t i = 0; i < o.via.array.size; ++i) read(o.via.array.ptr[i]);
  }

  // The limit counts bytes, not characters, so text outside ASCII reaches it sooner. The returned
  // string is a copy and does not depend on the parse zone.
  static std::string StringOf(const msgpack::object& o, std::size_t limit) {
    if (o.type != msgpack::type::STR) throw Malformed("not a string");
    if (o.via.str.size > limit) throw Malformed("string too long");
    return std::string(o.via.str.ptr, o.via.str.size);
  }

 private:
  // The counterpart of Writer::Values. It is not recursive: an array or map inside a value list
  // lands in the default case, which keeps values flat scalars.
  static Value ValueOf(const msgpack::object& o) {
    switch (o.type) {
      case msgpack::type::NIL: return std::monostate{};
      case msgpack::type::BOOLEAN: return o.via.boolean;
      case msgpack::type::POSITIVE_INTEGER:
        if (o.via.u64 > static_cast<std::uint64_t>(INT64_MAX)) throw Malformed("integer out of range");
        return static_cast<std::int64_t>(o.via.u64);
      case msgpack::type::NEGATIVE_INTEGER: return o.via.i64;
      case msgpack::type::FLOAT32:
      case msgpack::type::FLOAT64: return o.via.f64;
      case msgpack::type::STR: return StringOf(o, Limits::kStringValueBytes);
      default: throw Malformed("unsupported value type");
    }
  }

  const msgpack::object* items_ = nullptr;
  std::uint32_t size_ = 0;
  std::uint32_t next_ = 0;
};

// The upper bound for numbers that end up in an int or int32_t, so the casts after Reader::Int
// lose nothing.
constexpr std::int64_t kMaxInt = INT32_MAX;

// Nested records have no code, so the Reader is built directly with no skipped item, unlike those
// from Fields.
RoomInfo ReadRoom(const msgpack::object& o) {
  Reader r(o, 5);
  RoomInfo room;
  room.name = r.String(Limits::kNameBytes);
  room.players = static_cast<int>(r.Int(0, kMaxInt));
  room.maxPlayers = static_cast<int>(r.Int(0, kMaxInt));
  room.open = r.Bool();
  room.visible = r.Bool();
  return room;
}

PlayerInfo ReadPlayer(const msgpack::object& o) {
  Reader r(o, 2);
  PlayerInfo player;
  // Player numbers start at 1, so 0 is refused here, while an object's owner in ReadObject may be
  // 0.
  player.number = static_cast<int>(r.Int(1, kMaxInt));
  player.nickname = r.String(Limits::kNicknameBytes);
  return player;
}

Instantiated ReadObject(const msgpack::object& o) {
  Reader r(o, 6);
  Instantiated m;
  m.owner = static_cast<int>(r.Int(0, kMaxInt));
  m.viewId = static_cast<std::int32_t>(r.Int(1, kMaxInt));
  m.templatePath = r.String(Limits::kTemplateBytes);
  m.position = r.Floats<3>();
  m.rotation = r.Floats<4>();
  m.data = r.Values();
  return m;
}

// Parses the packet into one msgpack array whose head is a code; nothing
// may follow it, and the parser's own limits keep a small packet from
// claiming a huge or deep structure. The parse lives in one zone per
// thread, emptied (its first block kept) for each packet: the object is
// good until the thread's next parse.
msgpack::object Parse(const void* data, std::size_t size, std::size_t largest, std::size_t items,
                      std::uint8_t& code) {
  // Tested before the parser sees a byte, with `largest` itself still allowed.
  if (size == 0 || size > largest) throw Malformed("packet size");
  thread_local msgpack::zone zone;
  // Frees the previous packet's objects for reuse. Anything still pointing into them is invalid
  // from here on, so messages must hold copies of their data.
  zone.clear();
  std::size_t offset = 0;
  // In order, the limits cover array items, map entries, string bytes, binary bytes, extension
  // bytes and depth. `items` applies to each array separately, not to their sum. Depth 4 is what a
  // Joined message needs: the message, its object list, one object, and that object's position. A
  // deeper nested field would require raising it.
  msgpack::unpack_limit limits(items, 0, largest, 0, 0, 4);
  msgpack::object root = msgpack::unpack(zone, static_cast<const char*>(data), size, offset, nullptr, nullptr, limits);
  // The parser stops after the first complete value and leaves its end in `offset`. A 10-byte
  // packet whose array ends after 8 bytes is therefore refused.
  if (offset != size) throw Malformed("trailing bytes");
  if (root.type != msgpack::type::ARRAY || root.via.array.size == 0) throw Malformed("not a message");
  const msgpack::object& head = root.via.array.ptr[0];
  // The upper bound matters because of the cast below: a code of 257 would shrink to 1 and be
  // taken for Hello.
  if (head.type != msgpack::type::POSITIVE_INTEGER || head.via.u64 > 255) throw Malformed("bad code");
  code = static_cast<std::uint8_t>(head.via.u64);
  return root;
}

// A reader over a message's fields: the items after its code.
Reader Fields(const msgpack::object& root, std::size_t fields) { return Reader(root, fields, 1); }

// Each call on the Reader consumes the next item, so the statements in a case must keep the wire
// order. A code without a case, including a server event's code such as 101, leaves the switch and
// reaches the throw at the end.
ClientMessage ReadClient(const msgpack::object& root, std::uint8_t code) {
  switch (static_cast<Op>(code)) {
    case Op::Hello: {
      Reader r = Fields(root, 4);
      Hello m;
      m.protocol = static_cast<std::uint32_t>(r.Int(0, kMaxInt));
      m.app = r.String(Limits::kNameBytes);
      m.gameVersion = r.String(Limits::kNameBytes);
      m.nickname = r.String(Limits::kNicknameBytes);
      return m;
    }
    case Op::SetNickname: {
      Reader r = Fields(root, 1);
      return SetNickname{r.String(Limits::kNicknameBytes)};
    }
    case Op::JoinLobby:
      Fields(root, 0);  // checks that nothing follows the code
      return JoinLobby{};
    case Op::LeaveLobby:
      Fields(root, 0);  // checks that nothing follows the code
      return LeaveLobby{};
    case Op::CreateRoom: {
      Reader r = Fields(root, 4);
      CreateRoom m;
      m.name = r.String(Limits::kNameBytes);
      // Only the int range is checked here: a size of 0 or 500 still decodes, as
      // Limits::kRoomPlayers is not applied at this point.
      m.maxPlayers = static_cast<int>(r.Int(0, kMaxInt));
      m.visible = r.Bool();
      m.open = r.Bool();
      return m;
    }
    case Op::JoinRoom: {
      Reader r = Fields(root, 1);
      return JoinRoom{r.String(Limits::kNameBytes)};
    }
    case Op::JoinRandom:
      Fields(root, 0);  // checks that nothing follows the code
      return JoinRandom{};
    case Op::LeaveRoom:
      Fields(root, 0);  // checks that nothing follows the code
      return LeaveRoom{};
    case Op::SetRoomProperties: {
      Reader r = Fields(root, 2);
      SetRoomProperties m;
      m.open = r.Bool();
      m.visible = r.Bool();
      return m;
    }
    case Op::LoadScene: {
      Reader r = Fields(root, 1);
      return LoadScene{r.String(Limits::kSceneBytes)};
    }
    case Op::Instantiate: {
      Reader r = Fields(root, 5);
      Instantiate m;
      m.viewId = static_cast<std::int32_t>(r.Int(1, kMaxInt));
      m.templatePath = r.String(Limits::kTemplateBytes);
      m.position = r.Floats<3>();
      m.rotation = r.Floats<4>();
      m.data = r.Values();
      return m;
    }
    case Op::Destroy: {
      Reader r = Fields(root, 1);
      return Destroy{static_cast<std::int32_t>(r.Int(1, kMaxInt))};
    }
    case Op::Rpc: {
      Reader r = Fields(root, 4);
      Rpc m;
      m.viewId = static_cast<std::int32_t>(r.Int(1, kMaxInt));
      m.method = r.String(Limits::kMethodBytes);
      // The range covers exactly the three enumerators of RpcTarget, so the cast always gives a
      // named one. A new target must raise the bound.
      m.target = static_cast<RpcTarget>(r.Int(0, 2));
      m.args = r.Values();
      return m;
    }
    case Op::Transform: {
      Reader r = Fields(root, 3);
      Transform m;
      m.viewId = static_cast<std::int32_t>(r.Int(1, kMaxInt));
      m.position = r.Floats<3>();
      m.rotation = r.Floats<4>();
      return m;
    }
  }
  throw Malformed("unknown operation");
}

// Used twice for server packets: as the parser's cap on each array and as the limit on the room
// and object lists.
constexpr std::size_t kListLimit = 100000;
// 8 << 20 is 8,388,608 bytes, or 8 MiB.
constexpr std::size_t kServerPacketBytes = 8 << 20;

// Works like ReadClient, for the events numbered from 101. The records inside lists are read by
// ReadRoom, ReadPlayer and ReadObject, each with its own Reader and count.
ServerMessage ReadServer(const msgpack::object& root, std::uint8_t code) {
  switch (static_cast<Event>(code)) {
    case Event::Welcome: {
      Reader r = Fields(root, 1);
      return Welcome{static_cast<std::uint32_t>(r.Int(0, kMaxInt))};
    }
    case Event::RoomList: {
      Reader r = Fields(root, 2);
      RoomList m;
      m.full = r.Bool();
      r.Each(kListLimit, [&](const msgpack::object& o) { m.rooms.push_back(ReadRoom(o)); });
      return m;
    }
    case Event::Joined: {
      Reader r = Fields(root, 6);
      Joined m;
      // Next hands over the whole nested array as one field, and the outer Reader moves on to
      // `self`.
      m.room = ReadRoom(r.Next());
      m.self = static_cast<int>(r.Int(1, kMaxInt));
      // Unlike `self`, this may be 0.
      m.master = static_cast<int>(r.Int(0, kMaxInt));
      r.Each(Limits::kRoomPlayers, [&](const msgpack::object& o) { m.players.push_back(ReadPlayer(o)); });
      m.scene = r.String(Limits::kSceneBytes);
      r.Each(kListLimit, [&](const msgpack::object& o) { m.objects.push_back(ReadObject(o)); });
      return m;
    }
    case Event::Failed: {
      Reader r = Fields(root, 2);
      Failed m;
      // The bounds are the first and last numbers of Op, and on the next line of Failure. They
      // must grow with those enums, or a newly added value is refused as out of range.
      m.op = static_cast<Op>(r.Int(1, 14));
      m.why = static_cast<Failure>(r.Int(1, 9));
      return m;
    }
    case Event::PlayerEntered: {
      Reader r = Fields(root, 1);
      return PlayerEntered{ReadPlayer(r.Next())};
    }
    case Event::PlayerLeft: {
      Reader r = Fields(root, 1);
      return PlayerLeft{static_cast<int>(r.Int(1, kMaxInt))};
    }
    case Event::MasterSwitched: {
      Reader r = Fields(root, 1);
      return MasterSwitched{static_cast<int>(r.Int(1, kMaxInt))};
    }
    case Event::RoomChanged: {
      Reader r = Fields(root, 2);
      RoomChanged m;
      m.open = r.Bool();
      m.visible = r.Bool();
      return m;
    }
    case Event::SceneLoad: {
      Reader r = Fields(root, 1);
      return SceneLoad{r.String(Limits::kSceneBytes)};
    }
    case Event::Instantiated: {
      Reader r = Fields(root, 1);
      // The event's only field is the object record, which ReadObject checks for its own six
      // items.
      return ReadObject(r.Next());
    }
    case Event::Destroyed: {
      Reader r = Fields(root, 1);
      return Destroyed{static_cast<std::int32_t>(r.Int(1, kMaxInt))};
    }
    case Event::RpcCall: {
      Reader r = Fields(root, 4);
      RpcCall m;
      m.sender = static_cast<int>(r.Int(1, kMaxInt));
      m.viewId = static_cast<std::int32_t>(r.Int(1, kMaxInt));
      m.method = r.String(Limits::kMethodBytes);
      m.args = r.Values();
      return m;
    }
    case Event::TransformUpdate: {
      Reader r = Fields(root, 4);
      TransformUpdate m;
      m.sender = static_cast<int>(r.Int(1, kMaxInt));
      m.viewId = static_cast<std::int32_t>(r.Int(1, kMaxInt));
      m.position = r.Floats<3>();
      m.rotation = r.Floats<4>();
      return m;
    }
    case Event::LeftRoom:
      Fields(root, 0);  // checks that nothing follows the code
      return LeftRoom{};
  }
  throw Malformed("unknown event");
}

// The frame shared by both directions: it parses, lets `read` build the message and turns
// exceptions into nullopt. `why` may be null and is written only on failure, so after a success it
// keeps its earlier content.
template <typename Message, typename Read>
std::optional<Message> Decode(const void* data, std::size_t size, std::size_t largest, std::size_t items,
                              std::string* why, Read read) {
  try {
    std::uint8_t code = 0;
    // `root` points into the thread's zone, so it is used up by `read` before this call returns.
    // The message that leaves owns its strings and lists.
    msgpack::object root = Parse(data, size, largest, items, code);
    return read(root, code);
  } catch (const std::exception& error) {
    // msgpack's own errors (truncated input, limits exceeded) land here too.
    if (why) *why = error.what();
    return std::nullopt;
  }
}

}  // namespace

std::string Encode(const ClientMessage& message) {
  Writer w;
  std::visit([&](const auto& m) { Write(w, m); }, message);
  return w.Take();
}

std::string Encode(const ServerMessage& message) {
  Writer w;
  std::visit([&](const auto& m) { Write(w, m); }, message);
  return w.Take();
}

// The view outlives `w` because the buffer belongs to the thread, not to the Writer. Either Encode
// overload clears that same buffer, so the bytes must be used or copied before any further
// encoding on this thread.
std::string_view EncodeInPlace(const ServerMessage& message) {
  Writer w;
  std::visit([&](const auto& m) { Write(w, m); }, message);
  return w.View();
}

std::optional<ClientMessage> DecodeClient(const void* data, std::size_t size, std::string* why) {
  // 64 caps the items of each array during parsing. The longest valid client array is a list of 16
  // values, and the Reader applies the exact counts afterwards.
  return Decode<ClientMessage>(data, size, Limits::kPacketBytes, 64, why, ReadClient);
}

std::optional<ServerMessage> DecodeServer(const void* data, std::size_t size, std::string* why) {
  // The server's packets are not capped like a client's: a lobby's list
  // holds every visible room, a late joiner's room all its objects.
  return Decode<ServerMessage>(data, size, kServerPacketBytes, kListLimit, why, ReadServer);
}

}  // namespace rooms

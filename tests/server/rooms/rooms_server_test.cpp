// The room server through real ENet clients on loopback.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <memory>

#include "support/RawClient.h"
#include "support/RoomsProcess.h"

using namespace rooms;
using namespace rooms_test;

namespace {

// Starts a room server of its own for each test, so room names and player numbers begin afresh.
// Clients come from Player(), which also greets the server, as requests before the greeting are
// refused.
class RoomsServer : public ::testing::Test {
 protected:
  std::unique_ptr<RawClient> Player(const std::string& nickname, const std::string& version = "1") {
    auto client = std::make_unique<RawClient>(server.port());
    client->Greet(nickname, version);
    return client;
  }
  // `owner` creates the room `name` for `size` players.
  Joined Create(RawClient& owner, const std::string& name, int size = 2, bool visible = true) {
    owner.Send(CreateRoom{name, size, visible, true});
    // The creator enters the room at once and gets the same Joined message as anyone who joins
    // later. Waiting for it means that the room exists before another client asks for it.
    return owner.Next<Joined>();
  }

  // The short peer timeout lets a silent player be dropped within a test's patience.
  RoomsProcess server{{"--peer-timeout-ms", "600", "--seed", "7"}};
};

// Puts number and nickname in one string, such as "2:Bob", so a whole player list is compared in
// one check and reads well when it fails.
std::vector<std::string> Names(const std::vector<PlayerInfo>& players) {
  std::vector<std::string> names;
  for (const auto& p : players) names.push_back(std::to_string(p.number) + ":" + p.nickname);
  return names;
}

TEST_F(RoomsServer, TwoRandomPlayersMeetAndAThirdIsRefusedFromTheFullRoom) {
  auto ann = Player("Ann");
  ann.get()->Send(JoinRandom{});
  EXPECT_EQ(ann->Next<Failed>().why, Failure::NoMatch);
  Joined made = Create(*ann, "Room407");
  // Numbers start at 1, and the creator is the master.
  EXPECT_EQ(made.self, 1);
  EXPECT_EQ(made.master, 1);

  auto bob = Player("Bob");
  bob->Send(JoinRandom{});
  Joined joined = bob->Next<Joined>();
  EXPECT_EQ(joined.room.name, "Room407");
  EXPECT_EQ(joined.self, 2);
  EXPECT_EQ(joined.master, 1);
  // The newcomer's own list already includes him, while Ann learns of him by a separate message.
  EXPECT_EQ(Names(joined.players), (std::vector<std::string>{"1:Ann", "2:Bob"}));
  EXPECT_EQ(ann->Next<PlayerEntered>().player, (PlayerInfo{2, "Bob"}));

  auto cid = Player("Cid");
  cid->Send(JoinRoom{"Room407"});
  // Asked for by name, a full room gives its own reason; a random search passes over it and finds
  // nothing to offer.
  EXPECT_EQ(cid->Next<Failed>().why, Failure::Full);
  cid->Send(JoinRandom{});
  EXPECT_EQ(cid->Next<Failed>().why, Failure::NoMatch);
}

TEST_F(RoomsServer, CreateAndJoinFailuresAreTold) {
  auto ann = Player("Ann");
  auto bob = Player("Bob");
  Create(*ann, "Tom");
  // Bob sends all of these from outside any room. Tom exists with a free place, so NameTaken can
  // only be about the name, and 17 players are refused as a room size.
  struct Case {
    ClientMessage request;
    Op op;
    Failure why;
  } cases[] = {
      {CreateRoom{"Tom", 2, true, true}, Op::CreateRoom, Failure::NameTaken},
      {CreateRoom{"", 2, true, true}, Op::CreateRoom, Failure::InvalidOptions},
      {CreateRoom{"Big", 17, true, true}, Op::CreateRoom, Failure::InvalidOptions},
      {JoinRoom{"Nobody"}, Op::JoinRoom, Failure::NotFound},
  };
  for (const Case& c : cases) {
    // A refusal must leave Bob in no room, since he creates one of his own afterwards. Checking
    // `op` as well makes sure that the answer belongs to this request.
    bob->Send(c.request);
    Failed failed = bob->Next<Failed>();
    EXPECT_EQ(failed.op, c.op);
    EXPECT_EQ(failed.why, c.why);
  }
  // The same name in another game version is another room.
  auto old = Player("Old", "0");
  Create(*old, "Tom");
  Create(*bob, "Second");
  bob->Send(JoinRoom{"Tom"});
  // Tom still has a place, so it is Bob's own membership of Second that decides.
  EXPECT_EQ(bob->Next<Failed>().why, Failure::AlreadyInRoom);
}

TEST_F(RoomsServer, OnlyTheMasterClosesTheRoomAndAClosedRoomRefusesJoins) {
  auto ann = Player("Ann");
  auto bob = Player("Bob");
  // Three places, so that neither refusal below can come from a full room.
  Create(*ann, "Tom", 3);
  bob->Send(JoinRoom{"Tom"});
  bob->Next<Joined>();
  bob->Send(SetRoomProperties{false, true});  // not the master: ignored
  auto cid = Player("Cid");
  cid->Send(JoinRoom{"Tom"});
  // Cid gets in after Bob's attempt to close the room, then leaves, so that the refusals below
  // meet a player who is in no room.
  cid->Next<Joined>();
  cid->Send(LeaveRoom{});
  cid->Next<LeftRoom>();

  ann->Send(SetRoomProperties{false, true});
  // The other members are told of the change. Waiting for it also makes sure that the room is
  // closed before Cid tries again.
  EXPECT_FALSE(bob->Next<RoomChanged>().open);
  cid->Send(JoinRoom{"Tom"});
  EXPECT_EQ(cid->Next<Failed>().why, Failure::Closed);
  cid->Send(JoinRandom{});
  EXPECT_EQ(cid->Next<Failed>().why, Failure::NoMatch);
}

TEST_F(RoomsServer, TheLobbyListsVisibleRoomsOfItsVersionThenTheirChanges) {
  auto ann = Player("Ann");
  Create(*ann, "Open");
  auto hid = Player("Hid");
  // One player can be in only one room, so each room here has an owner of its own. This one is
  // invisible and the next belongs to another game version; neither may show in the list.
  Create(*hid, "Hidden", 2, false);
  auto other = Player("Other", "2");
  Create(*other, "OtherVersion");

  auto watcher = Player("Watcher");
  watcher->Send(JoinLobby{});
  RoomList first = watcher->Next<RoomList>();
  // The first list is complete; the ones after it carry only the rooms that changed, which is why
  // they are compared on their own.
  EXPECT_TRUE(first.full);
  EXPECT_EQ(first.rooms, (std::vector<RoomInfo>{{"Open", 1, 2, true, true}}));

  auto bob = Player("Bob");
  bob->Send(JoinRoom{"Open"});
  bob->Next<Joined>();
  EXPECT_EQ(watcher->Next<RoomList>().rooms, (std::vector<RoomInfo>{{"Open", 2, 2, true, true}}));
  ann->Send(SetRoomProperties{false, true});
  EXPECT_EQ(watcher->Next<RoomList>().rooms, (std::vector<RoomInfo>{{"Open", 2, 2, false, true}}));
  ann->Send(LeaveRoom{});
  bob->Send(LeaveRoom{});
  // Either departure may be handled first, but the counts come out the same: one player left, then
  // none.
  EXPECT_EQ(watcher->Next<RoomList>().rooms[0].players, 1);
  RoomList removed = watcher->Next<RoomList>();
  EXPECT_FALSE(removed.full);
  EXPECT_EQ(removed.rooms[0].players, 0);  // a removed room is reported with no players

  // Once gone, the name is free again; the lobby's member is in no room.
  watcher->Send(LeaveLobby{});
  Create(*watcher, "Open");
}

TEST_F(RoomsServer, WhenTheMasterLeavesTheNextPlayerLeadsTheRoom) {
  auto ann = Player("Ann");
  auto bob = Player("Bob");
  Create(*ann, "Tom");
  bob->Send(JoinRoom{"Tom"});
  bob->Next<Joined>();
  bob->Send(LoadScene{"WaitingScene"});  // not the master yet: ignored

  ann->Send(LeaveRoom{});
  ann->Next<LeftRoom>();
  // The switch comes before the departure, so a handler of the departure
  // already sees the new master.
  auto events = bob->Drain();
  // Just these two messages, in this order. The check is fatal because the entries are read by
  // index next.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(std::get<MasterSwitched>(events[0]).number, 2);
  EXPECT_EQ(std::get<PlayerLeft>(events[1]).number, 1);

  bob->Send(LoadScene{"MultiplayerScene"});
  // Two players' packets may be served on different threads: Bob's call to
  // himself comes back only after his scene change was handled.
  bob->Send(Rpc{5, "Loaded", RpcTarget::MasterClient, {}});
  bob->Next<RpcCall>();
  ann->Send(JoinRoom{"Tom"});
  Joined late = ann->Next<Joined>();
  EXPECT_EQ(late.master, 2);
  // Ann was number 1 and comes back as 3: a number is not given out again, so messages about the
  // old player cannot be taken for the new one.
  EXPECT_EQ(late.self, 3);
  EXPECT_EQ(late.scene, "MultiplayerScene");  // the master's scene, for the late joiner
}

TEST_F(RoomsServer, APlayerWhoStopsAnsweringIsDroppedFromTheRoom) {
  auto ann = Player("Ann");
  auto bob = Player("Bob");
  Create(*ann, "Tom");
  bob->Send(JoinRoom{"Tom"});
  bob->Next<Joined>();
  // Makes sure that Ann has seen Bob arrive before he falls silent, so the departure she hears of
  // next is his.
  ann->Next<PlayerEntered>();

  bob->Vanish();
  // Ten seconds leaves ample room above the peer timeout of 600 ms, even on a busy machine.
  EXPECT_EQ(ann->Next<PlayerLeft>(10s).number, 2);
}

TEST_F(RoomsServer, ObjectsAreKeptForLateJoinersAndGoWithTheirCreator) {
  auto ann = Player("Ann");
  auto bob = Player("Bob");
  // Three places: Ann, Bob and Cid fill them, and Dan can enter only after Ann has left.
  Create(*ann, "Tom", 3);
  bob->Send(JoinRoom{"Tom"});
  bob->Next<Joined>();
  Instantiate car{1001, "PhotonPrefabs/PhotonPlayer", {1, 2, 0}, {0, 0, 0, 1}, {std::int64_t{4}, std::string("red")}};
  ann->Send(car);
  Instantiated seen = bob->Next<Instantiated>();
  EXPECT_EQ(seen.owner, 1);
  EXPECT_EQ(seen.viewId, 1001);
  // The creation data must arrive with its types intact, an integer and a string, since Values
  // compares both.
  EXPECT_EQ(seen.data, car.data);

  // Not Bob's: neither destroyed nor moved by him; a view id outside his
  // range is refused.
  bob->Send(Destroy{1001});
  bob->Send(Transform{1001, {9, 9, 0}, {0, 0, 0, 1}});
  bob->Send(Instantiate{1002, "PhotonPrefabs/PhotonPlayer", {}, {0, 0, 0, 1}, {}});
  // The move by the real owner marks the point to wait for. Had Bob's own been accepted, Ann would
  // find it in her queue below.
  ann->Send(Transform{1001, {3, 4, 0}, {0, 0, 0, 1}});
  TransformUpdate moved = bob->Next<TransformUpdate>();
  EXPECT_EQ(moved.sender, 1);
  EXPECT_EQ(moved.position, (Vec3{3, 4, 0}));
  for (const auto& m : ann->Drain()) {
    EXPECT_FALSE(std::holds_alternative<Destroyed>(m) || std::holds_alternative<TransformUpdate>(m) ||
                 std::holds_alternative<Instantiated>(m));
  }

  auto cid = Player("Cid");
  cid->Send(JoinRoom{"Tom"});
  Joined late = cid->Next<Joined>();
  // One object and no more: Bob neither removed 1001 nor added 1002.
  ASSERT_EQ(late.objects.size(), 1u);
  EXPECT_EQ(late.objects[0].templatePath, "PhotonPrefabs/PhotonPlayer");

  ann->Send(LeaveRoom{});
  // Leaving takes the creator's objects along, and both players who stay are told.
  EXPECT_EQ(bob->Next<Destroyed>().viewId, 1001);
  EXPECT_EQ(cid->Next<Destroyed>().viewId, 1001);
  auto dan = Player("Dan");
  dan->Send(JoinRoom{"Tom"});
  EXPECT_TRUE(dan->Next<Joined>().objects.empty());
}

TEST_F(RoomsServer, RemoteCallsReachTheirTargetsWithTheSendersNumber) {
  auto ann = Player("Ann");
  auto bob = Player("Bob");
  Create(*ann, "Tom");
  bob->Send(JoinRoom{"Tom"});
  bob->Next<Joined>();
  // Clears the news of Bob's arrival, so only messages caused by the calls remain.
  ann->Drain();

  bob->Send(Rpc{5, "RPC_SyncTimer", RpcTarget::Others, {12.5}});
  RpcCall call = ann->Next<RpcCall>();
  EXPECT_EQ(call.sender, 2);
  // No object with view id 5 was created here; the server passes the call on all the same.
  EXPECT_EQ(call.viewId, 5);
  EXPECT_EQ(call.method, "RPC_SyncTimer");
  EXPECT_EQ(call.args, (Values{12.5}));
  EXPECT_TRUE(bob->Drain().empty());  // Others: not back to the sender

  bob->Send(Rpc{5, "ToAll", RpcTarget::All, {}});
  EXPECT_EQ(ann->Next<RpcCall>().method, "ToAll");
  // All includes the sender, who gets his own call back through the server.
  EXPECT_EQ(bob->Next<RpcCall>().method, "ToAll");

  bob->Send(Rpc{5, "ToMaster", RpcTarget::MasterClient, {}});
  EXPECT_EQ(ann->Next<RpcCall>().method, "ToMaster");
  // Bob is not the master, so this call must not return to him.
  EXPECT_TRUE(bob->Drain().empty());
}

TEST_F(RoomsServer, MalformedPacketsAreDroppedAndTheRoomsServeOn) {
  auto ann = Player("Ann");
  auto bob = Player("Bob");
  Create(*ann, "Tom");
  bob->Send(JoinRoom{"Tom"});
  bob->Next<Joined>();

  // A correct call, used below as the base for a shortened copy and one with a byte too many.
  std::string valid = Encode(Rpc{5, "Ping", RpcTarget::Others, {}});
  const std::string bad[] = {
      std::string("\xc1", 1),                          // a byte msgpack never uses
      std::string("\x91\xcc\xc8", 3),                  // an unknown code
      valid.substr(0, valid.size() - 1),               // cut short
      valid + "x",                                     // trailing bytes
      std::string("\xdd\xff\xff\xff\xff", 5),          // an array claiming 4 billion items
      std::string(5000, '\x90'),                       // oversized
      Encode(Rpc{5, std::string(65, 'm'), RpcTarget::Others, {}}),  // a name beyond its limit
  };
  for (const auto& bytes : bad) bob->SendBytes(bytes);
  bob->SendBytes(Encode(Transform{1, {}, {0, 0, 0, 1}}), kReliableChannel);  // wrong channel
  // A good call last, on the same connection: it arrives only if none of the bad packets cost Bob
  // his place.
  bob->Send(Rpc{5, "Ping", RpcTarget::Others, {}});
  EXPECT_EQ(ann->Next<RpcCall>().method, "Ping");
  // Some bad packets are damaged copies of this same Ping. If one were accepted, the wait above
  // would take it and the good one would turn up here.
  for (const auto& m : ann->Drain()) EXPECT_FALSE(std::holds_alternative<RpcCall>(m));
}

TEST_F(RoomsServer, AnotherProtocolVersionIsTurnedAway) {
  RawClient stranger(server.port());
  // Says hello by hand, because Greet() would send the right protocol version.
  stranger.Send(Hello{kProtocolVersion + 1, "tarmacrush", "1", "Zed"});
  EXPECT_EQ(stranger.AwaitDisconnect(), DisconnectCause::ProtocolMismatch);
  RawClient early(server.port());
  early.Send(CreateRoom{"Tom", 2, true, true});
  // A request before the hello gets an answer with a reason, where a wrong version ends the
  // connection.
  EXPECT_EQ(early.Next<Failed>().why, Failure::NotReady);
}

TEST_F(RoomsServer, StopsCleanlyOnSigtermAndTellsItsPlayers) {
  auto ann = Player("Ann");
  int status = server.Stop();
  // WIFEXITED holds only when the process ended by itself; one killed by the signal would fail
  // here, before the exit code is looked at.
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // Read after the server has ended, so the reason must have been sent before it went.
  EXPECT_EQ(ann->AwaitDisconnect(), DisconnectCause::ServerShutdown);
}

}  // namespace

namespace {

TEST(RoomsServerLimits, PlayersBeyondTheLimitAreToldTheServerIsFull) {
  RoomsProcess server({"--max-players", "2"});
  RawClient ann(server.port());
  ann.Greet("Ann");
  RawClient bob(server.port());
  bob.Greet("Bob");
  RawClient cid(server.port());
  // Cid never greets: the limit is applied to the connection itself, and the reason comes with the
  // disconnect.
  EXPECT_EQ(cid.AwaitDisconnect(), DisconnectCause::ServerFull);
  ann.Send(CreateRoom{"Tom", 2, true, true});  // those within the limit are served
  ann.Next<Joined>();
}

// The server lets ENet walk only the peer slots near those in use and
// widens them as players come: more players than its first slots must
// all get in and be heard.
TEST(RoomsServerLimits, PlayersBeyondTheFirstPeerSlotsAreServed) {
  RoomsProcess server({"--seed", "1"});
  std::vector<std::unique_ptr<RawClient>> players;
  for (int i = 0; i < 600; ++i) {
    players.push_back(std::make_unique<RawClient>(server.port()));
    // Each player greets before the next connects, so the server grows step by step.
    players.back()->Greet("P" + std::to_string(i));
  }
  // The last player creates and the first joins, so both ends of the range of slots are heard and
  // answered after it has widened.
  players.back()->Send(CreateRoom{"Late", 2, true, true});
  players.back()->Next<Joined>();
  players.front()->Send(JoinRoom{"Late"});
  EXPECT_EQ(players.front()->Next<Joined>().players.size(), 2u);
  EXPECT_EQ(players.back()->Next<PlayerEntered>().player.nickname, "P0");
}

TEST(RoomsServerLimits, AConnectionThatNeverSaysHelloIsDropped) {
  RoomsProcess server({"--hello-timeout-ms", "200"});
  // Connecting is all this client does; the time limit for the hello is shortened to 200 ms to
  // keep the wait small.
  RawClient silent(server.port());
  EXPECT_EQ(silent.AwaitDisconnect(), DisconnectCause::ServerTimeout);
}

}  // namespace

// The engine's room client against the real room server, with a bare
// protocol peer standing for the other phone.

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "platform/EngineFixture.h"
#include "platform/app/Settings.h"
#include "platform/rooms/NetworkTransform.h"
#include "platform/rooms/RoomClient.h"
#include "platform/scene/SceneManager.h"
#include "support/RawClient.h"
#include "support/RoomsProcess.h"

using namespace engine;
using rooms_test::RawClient;
using rooms_test::RoomsProcess;

namespace {

// Writes every callback down, in order, with what it saw of the room.
struct Recorder : RoomCallbacks {
  std::vector<std::string> events;
  void OnConnectedToMaster() override { events.push_back("connected"); }
  void OnJoinedLobby() override { events.push_back("lobby"); }
  void OnRoomListUpdate(const std::vector<RoomListEntry>& rooms) override {
    // One entry per room, such as "list Tom 1"; an empty list leaves no trace.
    for (const auto& r : rooms) events.push_back("list " + r.name + " " + std::to_string(r.playerCount));
  }
  void OnCreatedRoom() override { events.push_back("created"); }
  void OnCreateRoomFailed(RoomFailure code, const std::string&) override {
    // The code is written as a number; tests build the expected text from the same enum value.
    events.push_back("create failed " + std::to_string(static_cast<int>(code)));
  }
  // Reads the room inside the callback, so currentRoom must already be set when it is called.
  void OnJoinedRoom() override { events.push_back("joined " + RoomClient::currentRoom()->name); }
  void OnJoinRoomFailed(RoomFailure code, const std::string&) override {
    events.push_back("join failed " + std::to_string(static_cast<int>(code)));
  }
  void OnJoinRandomFailed(RoomFailure, const std::string&) override { events.push_back("random failed"); }
  void OnLeftRoom() override { events.push_back("left"); }
  void OnPlayerEnteredRoom(const NetPlayer& p) override { events.push_back("entered " + p.nickName); }
  void OnPlayerLeftRoom(const NetPlayer& p) override {
    // Asks for the role at the moment of the callback. The suffix proves that the lead has already
    // passed on when the departure is told.
    events.push_back("player left " + p.nickName + (RoomClient::IsMasterClient() ? " (I lead)" : ""));
  }
  void OnMasterClientSwitched(const NetPlayer& p) override { events.push_back("master " + std::to_string(p.actorNumber)); }
  void OnDisconnected(DisconnectCause cause) override { events.push_back(rooms::DisconnectCauseName(cause)); }
  // Searches the whole history, so an old event also counts. A test that waits for the same event
  // twice must clear `events` in between.
  bool Saw(const std::string& event) const { return std::find(events.begin(), events.end(), event) != events.end(); }
};

class RoomClientTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The server is a member and so is already built here, with its port known.
    Settings::Set("rooms.address", "127.0.0.1:" + std::to_string(server.port()));
    RoomClient::AddCallbackTarget(&recorder);
  }
  void TearDown() override {
    // The engine goes down first, while the recorder it was given and the address setting still
    // exist.
    EngineTest::TearDown();
    Settings::Clear();
  }
  // Steps frames (and the other phone) until `done` or five seconds.
  template <typename F>
  bool FramesUntil(F done, RawClient* other = nullptr) {
    // The limit is real time, not game time, because the answers come from a server that does not
    // follow the frames.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The condition is tested before the first frame, so one that already holds costs no frame.
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Engine::Frame(kFrame);
      // The peer is served from this same loop; if it is not passed in, nothing here pumps it
      // during the wait.
      if (other) other->Pump(std::chrono::milliseconds(2));
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  bool Saw(const std::string& event, RawClient* other = nullptr) {
    return FramesUntil([&] { return recorder.Saw(event); }, other);
  }
  void ConnectAs(const std::string& nickname) {
    // Version and nickname are set before connecting, and the wait ensures that a test can send
    // requests right after this call.
    RoomClient::SetGameVersion("1");
    RoomClient::SetNickName(nickname);
    ASSERT_TRUE(RoomClient::ConnectUsingSettings());
    ASSERT_TRUE(Saw("connected"));
  }
  std::unique_ptr<RawClient> Other(const std::string& nickname) {
    auto other = std::make_unique<RawClient>(server.port());
    other->Greet(nickname);
    return other;
  }

  // Each test has its own fixture object and thus its own server, so rooms like "Tom" do not carry
  // over from one test to the next.
  RoomsProcess server;
  Recorder recorder;
};

TEST_F(RoomClientTest, JoinsARandomRoomAndTakesOverWhenTheMasterLeaves) {
  auto ann = Other("Ann");
  ann->Send(rooms::CreateRoom{"Room407", 2, true, true});
  // Waiting for the reply makes sure the room exists before Bob asks for a random one.
  ann->Next<rooms::Joined>();
  ConnectAs("Bob");
  RoomClient::JoinRandomRoom();
  ASSERT_TRUE(Saw("joined Room407"));
  const CurrentRoom* room = RoomClient::currentRoom();
  ASSERT_EQ(room->playerCount(), 2);
  // Players are listed in the order they joined: Ann first, then Bob, who is actor 2.
  EXPECT_EQ(room->players[0].nickName, "Ann");
  EXPECT_TRUE(room->players[0].isMasterClient);
  EXPECT_TRUE(room->players[1].isLocal);
  EXPECT_FALSE(RoomClient::IsMasterClient());

  ann->Send(rooms::LeaveRoom{});
  // The departure is the newest event when this wait ends, so the one before it is at size minus
  // 2.
  ASSERT_TRUE(Saw("player left Ann (I lead)"));
  // The new master is told before the departure.
  EXPECT_EQ(recorder.events[recorder.events.size() - 2], "master 2");
}

TEST_F(RoomClientTest, RefusalsReachTheirOwnCallbacks) {
  auto ann = Other("Ann");
  ann->Send(rooms::CreateRoom{"Tom", 2, true, true});
  ann->Next<rooms::Joined>();
  ConnectAs("Bob");
  RoomClient::JoinLobby();
  ASSERT_TRUE(Saw("list Tom 1"));
  // Asks the recorder directly: the lobby must have been reported by the time the list arrives.
  EXPECT_TRUE(recorder.Saw("lobby"));
  RoomClient::CreateRoom("Tom", {});
  // Each answer is awaited before the next request, so every refusal can be tied to its own call.
  ASSERT_TRUE(Saw("create failed " + std::to_string(static_cast<int>(RoomFailure::NameTaken))));
  RoomClient::JoinRoom("Nobody");
  ASSERT_TRUE(Saw("join failed " + std::to_string(static_cast<int>(RoomFailure::NotFound))));
  RoomClient::JoinRandomRoom();  // Tom is still open: joined
  ASSERT_TRUE(Saw("joined Tom"));
  // Entering a room also ends the stay in the lobby.
  EXPECT_FALSE(RoomClient::InLobby());
  RoomClient::LeaveRoom();
  ASSERT_TRUE(Saw("left"));
  RoomClient::CreateRoom("Mine", {});
  ASSERT_TRUE(Saw("created"));
  // Whoever creates a room leads it.
  EXPECT_TRUE(RoomClient::IsMasterClient());
}

// A handler on a scene view records what reached which scene.
std::vector<std::string> calls;

void BuildSceneWithView(const std::string& scene) {
  GameObject* object = GameObject::Create("Sync");
  NetworkView* view = object->AddComponent<NetworkView>();
  // Both scenes use the same view id. A message handled too early would therefore find the lobby's
  // view and be recorded as "Lobby", not be lost unseen.
  view->viewId = 5;
  // The scene name is captured by value because the handler outlives this function.
  view->RegisterRpc("RPC_SyncTimer", [scene](const RpcArgs& args) {
    // Gives entries like "Race 1 12.500000": scene, sender, value. The argument is read before the
    // entry is stored, so a call whose argument cannot be read leaves none.
    calls.push_back(scene + " " + std::to_string(args.sender()) + " " + std::to_string(args.Float(0)));
  });
  GameObject* car = GameObject::CreateTemplate("PhotonPlayer");
  car->AddComponent<NetworkView>();
  // Instantiate messages name the template by this text, so sender and receiver must use the same
  // one.
  RoomClient::RegisterTemplate("PhotonPrefabs/PhotonPlayer", *car);
}

TEST_F(RoomClientTest, MessagesForASceneStillLoadingWaitForIt) {
  // The list is shared by the whole file, not reset with the fixture.
  calls.clear();
  SceneManager::Register("Lobby", [] { BuildSceneWithView("Lobby"); });
  SceneManager::Register("Race", [] { BuildSceneWithView("Race"); });
  SceneManager::LoadScene("Lobby");
  Frames(1);
  // Makes Bob load the scene that the master announces; he never calls LoadScene for the race
  // himself.
  RoomClient::AutomaticallySyncScene = true;
  auto ann = Other("Ann");
  ann->Send(rooms::CreateRoom{"Tom", 2, true, true});
  ann->Next<rooms::Joined>();
  ConnectAs("Bob");
  RoomClient::JoinRoom("Tom");
  ASSERT_TRUE(Saw("joined Tom"));

  // The master loads the race and at once makes its car and calls: all
  // three reach Bob in one frame, and the last two must land in the race.
  ann->Send(rooms::LoadScene{"Race"});
  ann->Send(rooms::Instantiate{1001, "PhotonPrefabs/PhotonPlayer", {2, 3, 0}, {0, 0, 0, 1}, {std::int64_t{7}}});
  ann->Send(rooms::Rpc{5, "RPC_SyncTimer", rooms::RpcTarget::Others, {12.5}});
  // Text where the handler wants a number: the expected list below has no entry for it.
  ann->Send(rooms::Rpc{5, "RPC_SyncTimer", rooms::RpcTarget::Others, {std::string("not a float")}});
  ASSERT_TRUE(FramesUntil([] { return !calls.empty(); }));
  EXPECT_EQ(calls, (std::vector<std::string>{"Race 1 12.500000"}));
  EXPECT_EQ(SceneManager::activeSceneName(), "Race");
  GameObject* car = GameObject::Find("PhotonPlayer");
  ASSERT_NE(car, nullptr);
  NetworkView* view = car->GetComponent<NetworkView>();
  // Ids follow the owner here: 1001 belongs to actor 1, and 2001 below is the first one given to
  // actor 2.
  EXPECT_EQ(view->viewId, 1001);
  EXPECT_EQ(view->ownerActorNumber(), 1);
  EXPECT_FALSE(view->isMine());
  EXPECT_EQ(view->instantiationData, (NetValues{std::int64_t{7}}));
  EXPECT_EQ(car->transform.position().x, 2);
  // A Ref turns false once its object is destroyed, which a plain pointer cannot show.
  Ref<GameObject> annsCar(car);

  // Our own car goes to Ann; it leaves with us.
  GameObject* mine = RoomClient::Instantiate("PhotonPrefabs/PhotonPlayer", {1, 0, 0});
  ASSERT_NE(mine, nullptr);
  EXPECT_TRUE(mine->GetComponent<NetworkView>()->isMine());
  EXPECT_EQ(mine->GetComponent<NetworkView>()->viewId, 2001);
  // Lets the client run a frame before Ann waits for the message.
  Frames(1);
  EXPECT_EQ(ann->Next<rooms::Instantiated>().viewId, 2001);
  // Ann leaves: her car goes.
  ann->Send(rooms::LeaveRoom{});
  ASSERT_TRUE(Saw("player left Ann (I lead)"));
  // One more frame for the removal of her car to take effect.
  Frames(1);
  EXPECT_FALSE(annsCar);
  EXPECT_TRUE(Ref<GameObject>(mine));
}

TEST_F(RoomClientTest, DisconnectEndsAlsoWithoutAConnection) {
  // Asked while still connecting: it ends at once.
  RoomClient::ConnectUsingSettings();
  RoomClient::Disconnect();
  EXPECT_FALSE(RoomClient::IsConnected());
  // Uses the recorder and not the stepping Saw: no frame runs, so the callback must have come
  // within Disconnect itself.
  EXPECT_TRUE(recorder.Saw("DisconnectByClientLogic"));
  // Otherwise the wait for the same cause below would be met by this old event.
  recorder.events.clear();

  ConnectAs("Bob");
  RoomClient::Disconnect();
  ASSERT_TRUE(Saw("DisconnectByClientLogic"));
  EXPECT_FALSE(RoomClient::IsConnected());

  recorder.events.clear();
  ConnectAs("Bob");
  // The cause must now name the server, as the client did not ask for the end.
  server.Stop();
  ASSERT_TRUE(Saw("DisconnectByServerLogic"));
}

}  // namespace

namespace {

// The owner sends its car's pose on the stream, at the view's rate and only
// when it moved; the other copy glides to what arrives instead of jumping,
// and takes a pose only from the view's owner.
TEST_F(RoomClientTest, ACarStreamsItsPoseAndTheOtherCopyGlidesToIt) {
  GameObject* car = GameObject::CreateTemplate("Avatar");
  car->AddComponent<NetworkView>();
  car->AddComponent<NetworkTransform>();
  RoomClient::RegisterTemplate("PhotonPrefabs/PlayerPlayerAvatar", *car);
  auto ann = Other("Ann");
  ann->Send(rooms::CreateRoom{"Tom", 2, true, true});
  ann->Next<rooms::Joined>();
  ConnectAs("Bob");
  RoomClient::JoinRoom("Tom");
  ASSERT_TRUE(Saw("joined Tom", ann.get()));

  GameObject* mine = RoomClient::Instantiate("PhotonPrefabs/PlayerPlayerAvatar", {1, -6, 0});
  ASSERT_NE(mine, nullptr);
  // Moves the car away from where it was made, so there is a change to send.
  mine->transform.SetPosition({2, -6, 0});
  mine->transform.SetEulerAngles({0, 0, -12});
  rooms::TransformUpdate sent;
  ASSERT_TRUE(FramesUntil([&] {
    for (const auto& m : ann->Drain(std::chrono::milliseconds(1))) {
      // Keeps the last update of a batch; the loop ends with the first batch that brings one, when
      // the view id is no longer 0.
      if (auto* t = std::get_if<rooms::TransformUpdate>(&m)) sent = *t;
    }
    return sent.viewId != 0;
  }));
  EXPECT_EQ(sent.viewId, 2001);
  EXPECT_FLOAT_EQ(sent.position[0], 2);
  // For a turn about z alone the quaternion holds z = sin(a/2) and w = cos(a/2), so twice the
  // atan2 gives the angle back. For -12 degrees these are about -0.105 and 0.995.
  EXPECT_NEAR(2 * std::atan2(sent.rotation[2], sent.rotation[3]) * 180 / 3.14159265, -12, 1e-3);
  Frames(30);
  for (const auto& m : ann->Drain(std::chrono::milliseconds(50))) {
    EXPECT_FALSE(std::holds_alternative<rooms::TransformUpdate>(m)) << "a car that stands still sends nothing";
  }

  // Ann's car: made at x 0, then a pose 1 unit away arrives.
  ann->Send(rooms::Instantiate{1001, "PhotonPrefabs/PlayerPlayerAvatar", {0, -6, 0}, {0, 0, 0, 1}, {}});
  ASSERT_TRUE(FramesUntil([] { return GameObject::FindGameObjectsWithTag("Untagged").size() >= 2; }, ann.get()));
  Ref<GameObject> annsCar;
  for (GameObject* go : GameObject::FindGameObjectsWithTag("Untagged")) {
    // Both cars carry the same tag, so the view id tells which one is Ann's.
    if (auto* view = go->GetComponent<NetworkView>(); view && view->viewId == 1001) annsCar = go;
  }
  ASSERT_TRUE(annsCar);
  ann->SendBytes(rooms::Encode(rooms::ClientMessage{rooms::Transform{1001, {0.2f, -6, 0}, {0, 0, 0, 1}}}),
                 rooms::kStreamChannel);
  // Waits until the car has settled near 0.2, so the movement measured next comes from the second
  // pose alone.
  ASSERT_TRUE(FramesUntil([&] { return annsCar->transform.position().x > 0.19f; }, ann.get()));
  ann->SendBytes(rooms::Encode(rooms::ClientMessage{rooms::Transform{1001, {1.2f, -6, 0}, {0, 0, 0, 1}}}),
                 rooms::kStreamChannel);
  ASSERT_TRUE(FramesUntil([&] { return annsCar->transform.position().x > 0.21f; }, ann.get()));
  // Taken at the first frame seen past 0.21. A jump would already show 1.2 here, while a glide is
  // still below 1.
  const float firstStep = annsCar->transform.position().x;
  EXPECT_LT(firstStep, 1.0f) << "it glides, it does not jump";
  Frames(60);
  // Gliding must still arrive: 60 frames later the car is within 0.01 of the pose.
  EXPECT_NEAR(annsCar->transform.position().x, 1.2f, 0.01f);
}

}  // namespace

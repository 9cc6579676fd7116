// The lobbies against a real room server, with bare protocol peers as the
// other phones: refusals are shown and lead back where the player was, and
// a refusing server is not asked without end.
#include "OnlineGame.h"

#include "online/PhotonLobby.h"
#include "platform/rooms/RoomClient.h"

namespace online_test {
namespace {

const char* kSorry = "LobbyCanvas/Sorry_JoinRoomErrorSearch";

// Until now, the times at which the lobby asked for a new room.
struct CreationWatch {
  std::vector<double> times;
  size_t seen = 0;
  void Catch() {
    const auto& lines = Debug::Lines();
    for (; seen < lines.size(); ++seen) {
      if (lines[seen].message == "Creating room now") times.push_back(Time::unscaledTime());
    }
  }
};

// A server with room for `maxRooms` rooms, one of them taken and closed by
// `busy`: at one room, every random search is refused and goes on.
struct BusyServer {
  RoomsProcess server;
  RawClient busy;
  explicit BusyServer(int maxRooms) : server({"--max-rooms", std::to_string(maxRooms)}), busy(server.port()) {
    busy.Greet("Busy");
    busy.Send(rooms::CreateRoom{"Busy", 2, true, false});
    busy.Next<rooms::Joined>();
  }
};

TEST(RandomLobby, ARefusedRoomIsAskedForAFewTimesWithGrowingWaitsThenThePlayerIsToldAndTakenBack) {
  // The random join finds nothing and every creation is refused.
  BusyServer refusing(1);
  RawClient& busy = refusing.busy;

  TempDir dir;
  OnlineGame game(dir, {.scene = "PhotonRandom_GameScene", .roomsPort = refusing.server.port()});
  CreationWatch creations;
  ASSERT_TRUE(game.PlayUntil(
      [&] {
        creations.Catch();
        return Active("LobbyCanvas/WaitingPanel/NoRoomMessage") != nullptr;
      },
      10, {&busy}));
  ASSERT_EQ(creations.times.size(), static_cast<size_t>(PhotonLobby::kCreateAttempts));
  for (size_t i = 1; i < creations.times.size(); ++i) {
    const double wait = creations.times[i] - creations.times[i - 1];
    EXPECT_GE(wait, 0.5 * (1 << (i - 1)) - 0.02) << "attempt " << i;
  }
  EXPECT_EQ(Active("LobbyCanvas/WaitingPanel/Cancel_Btn"), nullptr);

  ASSERT_TRUE(game.PlayUntil([] { return OnlineGame::Scene() == "MainMenu"; }, 5, {&busy}));
  creations.Catch();
  EXPECT_EQ(creations.times.size(), static_cast<size_t>(PhotonLobby::kCreateAttempts)) << "no attempt after giving up";
  EXPECT_FALSE(RoomClient::IsConnected());
}

struct BackKeyCase {
  const char* name;
  const char* scene;
  int maxRooms;         // 1: the random search goes on; 2: it makes a room and waits in it
  const char* ready;    // active once the screen is up
  bool connectedAfter;  // the friend lobby's home keeps the connection, the others end it
};

class LobbyBackKey : public ::testing::TestWithParam<BackKeyCase> {};

// The back key does what the screen's home button does.
TEST_P(LobbyBackKey, TakesThePlayerHomeAsTheHomeButtonDoes) {
  const BackKeyCase& c = GetParam();
  BusyServer server(c.maxRooms);
  TempDir dir;
  OnlineGame game(dir, {.scene = c.scene, .roomsPort = server.server.port()});
  ASSERT_TRUE(game.PlayUntil([&] { return Active(c.ready) != nullptr; }, 5, {&server.busy}));
  game.Script(R"([{"key":"Escape"}])");
  ASSERT_TRUE(game.PlayUntil([] { return OnlineGame::Scene() == "MainMenu"; }, 3, {&server.busy}));
  game.Play(0.1, {&server.busy});
  EXPECT_EQ(RoomClient::IsConnected(), c.connectedAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, LobbyBackKey,
    ::testing::Values(
        BackKeyCase{"RandomLobby", "PhotonRandom_GameScene", 1, "LobbyCanvas/WaitingPanel/Cancel_Btn", false},
        BackKeyCase{"FriendLobby", "PhotonFriend_GameScene", 1, "LobbyCanvas/ChangePlayerName/NameOk_Btn", true},
        BackKeyCase{"WaitingRoom", "PhotonRandom_GameScene", 2, "WaitingCanvas/Home_Btn", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The friend lobby up to its main panel, in the lobby.
void ConfirmName(OnlineGame& game, std::vector<RawClient*> others) {
  game.Script(R"([{"when":"LobbyCanvas/ChangePlayerName/NameOk_Btn","click":"LobbyCanvas/ChangePlayerName/NameOk_Btn"}])");
  ASSERT_TRUE(game.PlayUntil([] { return RoomClient::InLobby(); }, 5, others));
  game.Play(0.6, others);
}

struct RefusalCase {
  const char* name;
  std::string request;  // script from the main panel
  const char* origin;   // the panel it was asked from
  const char* message;  // the apology's message shown
  rooms::Failure failure;
};

class FriendLobbyRefusal : public ::testing::TestWithParam<RefusalCase> {};

// The room panel waits for the room: a refused create or join shows why,
// and closing the apology finds the player on the panel they asked from.
TEST_P(FriendLobbyRefusal, ShowsTheReasonAndReturnsToThePanelItCameFrom) {
  const RefusalCase& c = GetParam();
  RoomsProcess server;
  RawClient ann(server.port());
  ann.Greet("Ann");
  ann.Send(rooms::CreateRoom{"Tom", 2, true, true});
  ann.Next<rooms::Joined>();
  RawClient bob(server.port());
  if (c.failure == rooms::Failure::Full) {
    bob.Greet("Bob");
    bob.Send(rooms::JoinRoom{"Tom"});
    bob.Next<rooms::Joined>();
  }

  TempDir dir;
  OnlineGame game(dir, {.scene = "PhotonFriend_GameScene", .roomsPort = server.port()});
  ConfirmName(game, {&ann, &bob});
  const std::string tom = "LobbyCanvas/JoinRoomList/RoomsContainerView/RoomsContainer/Tom";
  ASSERT_NE(Active(tom), nullptr) << "listed";
  EXPECT_EQ(TextOf(tom + "/Size"), c.failure == rooms::Failure::Full ? "2/2" : "1/2");
  if (c.failure == rooms::Failure::Closed) {
    ann.Send(rooms::SetRoomProperties{false, true});
    ASSERT_TRUE(game.PlayUntil([&] { return Active(tom) == nullptr; }, 3, {&ann, &bob})) << "a closed room leaves the list";
  }

  game.Script(c.request);
  ASSERT_TRUE(game.PlayUntil([] { return AnchoredAt(kSorry) == Vector2(0, 0); }, 5, {&ann, &bob}));
  EXPECT_NE(Active(std::string(kSorry) + "/" + c.message), nullptr);
  EXPECT_FALSE(RoomClient::InRoom());
  EXPECT_EQ(AnchoredAt("LobbyCanvas/RoomPanel"), Vector2(0, -2200)) << "no room panel for a room we are not in";
  EXPECT_EQ(AnchoredAt(std::string("LobbyCanvas/") + c.origin), Vector2(0, 0));

  game.Script(R"([{"click":"LobbyCanvas/Sorry_JoinRoomErrorSearch/SorryOk_Btn"}])");
  game.Play(0.7, {&ann, &bob});
  EXPECT_EQ(AnchoredAt(kSorry), Vector2(4000, 0));
  EXPECT_EQ(AnchoredAt(std::string("LobbyCanvas/") + c.origin), Vector2(0, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, FriendLobbyRefusal,
    ::testing::Values(
        RefusalCase{"NameTaken",
                    R"([{"click":"LobbyCanvas/MainMenu/CreateRoom_Btn"},
                        {"wait":0.6,"text":"Tom","into":"LobbyCanvas/CreateRoom/RoomNameInput"},
                        {"wait":0.2,"click":"LobbyCanvas/CreateRoom/CreateRoomConfirm_Btn"}])",
                    "CreateRoom", "NameTaken", rooms::Failure::NameTaken},
        RefusalCase{"Full",
                    R"([{"click":"LobbyCanvas/MainMenu/OpenRooms_Btn"},
                        {"wait":0.6,"click":"LobbyCanvas/JoinRoomList/RoomsContainerView/RoomsContainer/Tom"}])",
                    "JoinRoomList", "RoomFull", rooms::Failure::Full},
        // Closed since it was listed: still found by name, refused by the service.
        RefusalCase{"Closed",
                    R"([{"click":"LobbyCanvas/MainMenu/FindRoom_Btn"},
                        {"wait":0.6,"text":"Tom","into":"LobbyCanvas/JoinRoomSearch/RoomSearchInput"},
                        {"wait":0.2,"click":"LobbyCanvas/JoinRoomSearch/Search_Btn"}])",
                    "JoinRoomSearch", "RoomClosed", rooms::Failure::Closed}),
    [](const auto& info) { return std::string(info.param.name); });

// The friend lobby's home keeps the connection, and its room panel's back
// reloads the lobby while the room is being left: the lobby opened again
// carries on from the open connection (the service greets it only once).
TEST(FriendLobby, ALobbyOpenedAgainOnTheOpenConnectionCarriesOn) {
  RoomsProcess server;
  TempDir dir;
  OnlineGame game(dir, {.scene = "PhotonFriend_GameScene", .roomsPort = server.port()});
  const std::string ok = "LobbyCanvas/ChangePlayerName/NameOk_Btn";
  ASSERT_TRUE(game.PlayUntil([&] { return Active(ok) != nullptr; }, 5));
  game.Script(R"([{"wait":0.6,"click":"LobbyCanvas/Home_Btn"}])");
  ASSERT_TRUE(game.PlayUntil([] { return OnlineGame::Scene() == "MainMenu"; }, 3));
  EXPECT_TRUE(RoomClient::IsConnected());
  SceneManager::LoadScene("PhotonFriend_GameScene");
  ASSERT_TRUE(game.PlayUntil([&] { return Active(ok) != nullptr; }, 3)) << "home and back again";

  game.Script(R"([{"wait":0.6,"click":"LobbyCanvas/ChangePlayerName/NameOk_Btn"},
                  {"wait":0.6,"click":"LobbyCanvas/MainMenu/CreateRoom_Btn"},
                  {"wait":0.6,"text":"Tom","into":"LobbyCanvas/CreateRoom/RoomNameInput"},
                  {"wait":0.2,"click":"LobbyCanvas/CreateRoom/CreateRoomConfirm_Btn"}])");
  ASSERT_TRUE(game.PlayUntil([] { return AnchoredAt("LobbyCanvas/RoomPanel") == Vector2(0, 0); }, 5));
  EXPECT_EQ(TextOf("LobbyCanvas/RoomPanel/RoomNameDisplay"), "Tom");
  EXPECT_NE(Active("LobbyCanvas/RoomPanel/StartGame_Btn"), nullptr) << "the maker is the master";
  game.Script(R"([{"click":"LobbyCanvas/RoomPanel/RoomBack_Btn"}])");
  game.Play(0.1);
  EXPECT_EQ(SceneManager::loadedScenes().size(), 4u) << "the lobby loaded again";
  ASSERT_TRUE(game.PlayUntil([&] { return Active(ok) != nullptr; }, 3)) << "back from the room";
  EXPECT_FALSE(RoomClient::InRoom());
}

TEST(FriendLobby, AFriendWhoNeverTypedANameIsAPlayerNumberAndATypedNameIsKept) {
  RoomsProcess server;
  TempDir dir;
  {
    OnlineGame game(dir, {.scene = "PhotonFriend_GameScene", .roomsPort = server.port()});
    ASSERT_TRUE(game.PlayUntil([] { return Active("LobbyCanvas/ChangePlayerName/NameOk_Btn") != nullptr; }, 5));
    EXPECT_EQ(Active("LobbyCanvas/ChangePlayerName/Connecting"), nullptr) << "connected";
    const std::string offered = RoomClient::NickName();
    EXPECT_EQ(offered.rfind("Player ", 0), 0u) << offered;
    EXPECT_EQ(TextOf("LobbyCanvas/ChangePlayerName/NameInput/Text"), offered);
    game.Script(R"([{"text":"Zed","into":"LobbyCanvas/ChangePlayerName/NameInput"},
                    {"wait":0.2,"click":"LobbyCanvas/ChangePlayerName/NameOk_Btn"}])");
    game.Play(0.9);
    EXPECT_EQ(TextOf("LobbyCanvas/MainMenu/PlayerName"), "Zed");
  }
  OnlineGame again(dir, {.scene = "PhotonFriend_GameScene", .roomsPort = server.port()});
  ASSERT_TRUE(again.PlayUntil([] { return Active("LobbyCanvas/ChangePlayerName/NameOk_Btn") != nullptr; }, 5));
  EXPECT_EQ(RoomClient::NickName(), "Zed");
}

}  // namespace
}  // namespace online_test

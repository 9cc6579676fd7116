// The waiting room with a bare protocol peer as the other phone: the start
// button follows the player count, the timer travels from the master, and
// a departure names the player who left.
#include "OnlineGame.h"

#include "online/GameSetupController.h"
#include "online/WaitingRoomController.h"
#include "platform/rooms/NetworkView.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/rooms/RoomClient.h"

namespace online_test {
namespace {

const char* kPanel = "WaitingCanvas/WaitingPanel/";
std::string At(const std::string& name) { return std::string(kPanel) + name; }

TEST(WaitingRoom, TheMasterMayStartOnlyWhileTheOpponentIsInAndADepartureNamesWhoLeft) {
  RoomsProcess server;
  TempDir dir;
  // The shared name still holds the opponent of an earlier race.
  OnlineGame game(dir, {.scene = "PhotonRandom_GameScene",
                        .roomsPort = server.port(),
                        .prefs = {"NickName=string:Cat", "PhotonSharedPlayerName=string:Bob"}});
  ASSERT_TRUE(game.PlayUntil([] { return OnlineGame::Scene() == "WaitingScene"; }, 5));
  game.Play(0.3);
  EXPECT_TRUE(RoomClient::IsMasterClient());
  EXPECT_EQ(Active(At("PlayButton")), nullptr) << "alone: no start";
  EXPECT_EQ(TextOf(At("PlayerCount")), "1 : 2");

  RawClient ann(server.port());
  ann.Greet("Ann");
  ann.Send(rooms::JoinRandom{});
  ann.Next<rooms::Joined>();
  ASSERT_TRUE(game.PlayUntil([] { return Active(At("PlayButton")) != nullptr; }, 3, {&ann}));
  EXPECT_EQ(TextOf(At("PlayerCount")), "2 : 2");
  EXPECT_EQ(TextOf(At("PlayerNames")), "Cat\nAnn");
  // The master's timer, sent to the newcomer as it arrives.
  rooms::RpcCall sync = ann.Next<rooms::RpcCall>();
  EXPECT_EQ(sync.method, "RPC_SyncTimer");
  EXPECT_EQ(sync.viewId, 1);
  ASSERT_EQ(sync.args.size(), 1u);
  const rooms::Value& sent = sync.args[0];
  EXPECT_EQ(std::holds_alternative<double>(sent) ? std::get<double>(sent) : static_cast<double>(std::get<std::int64_t>(sent)),
            10.0);

  // Only the master's timer counts: a call from the other player is ignored.
  const std::string before = TextOf(At("Timer"));
  ann.Send(rooms::Rpc{1, "RPC_SyncTimer", rooms::RpcTarget::Others, {99.0}});
  game.Play(0.2, {&ann});
  EXPECT_EQ(TextOf(At("Timer")).size(), 2u) << TextOf(At("Timer"));
  EXPECT_LE(std::stoi(TextOf(At("Timer"))), std::stoi(before));

  ann.Send(rooms::LeaveRoom{});
  ASSERT_TRUE(game.PlayUntil([] { return TextOf(At("PlayerCount")) == "1 : 2"; }, 3, {&ann}));
  game.Play(0.1, {&ann});
  EXPECT_EQ(TextOf(At("OtherPlayerLeft")), "Ann has left");
  EXPECT_EQ(Active(At("PlayButton")), nullptr) << "no race alone after the opponent left";

  game.Script(R"([{"click":"WaitingCanvas/Home_Btn"}])");
  ASSERT_TRUE(game.PlayUntil([] { return OnlineGame::Scene() == "MainMenu"; }, 3, {&ann}));
  game.Play(0.1);
  EXPECT_FALSE(RoomClient::IsConnected());
  EXPECT_EQ(Active("WaitingRoomController"), nullptr) << "the waiting room stays behind";
}

// The master's call can reach a newcomer in the same packet burst as its
// own arrival in the room, while its lobby is still the scene: the call
// waits for the waiting room, whose timer takes the master's value.
TEST(WaitingRoom, TheNewcomerTakesTheMastersTimerEvenWhenItCameWithTheArrival) {
  RoomsProcess server;
  RawClient ann(server.port());
  ann.Greet("Ann");
  ann.Send(rooms::CreateRoom{"Room77", 2, true, true});
  ann.Next<rooms::Joined>();

  TempDir dir;
  OnlineGame game(dir, {.scene = "PhotonRandom_GameScene", .roomsPort = server.port()});
  ASSERT_TRUE(game.PlayUntil([] { return Logged("Delay Start") > 0; }, 5, {&ann}));
  game.Play(1.0 / 60);  // sends the join; the game services nothing more until both answers wait for it
  ann.Next<rooms::PlayerEntered>();
  ann.Send(rooms::Rpc{1, "RPC_SyncTimer", rooms::RpcTarget::Others, {7.4}});
  ann.Pump(std::chrono::milliseconds(100));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));

  ASSERT_TRUE(game.PlayUntil([] { return OnlineGame::Scene() == "WaitingScene"; }, 3, {&ann}));
  game.Play(0.2, {&ann});
  EXPECT_EQ(Logged("RPC_SyncTimer 07"), 1);
  EXPECT_EQ(TextOf(At("Timer")), "07");
  EXPECT_FALSE(RoomClient::IsMasterClient());
  EXPECT_EQ(Active(At("PlayButton")), nullptr) << "the start is the master's";
  EXPECT_EQ(PlayerPrefs::GetInt("PhotonRoomName"), 77);
}

// In the race each phone makes its own networked car from the shared template.
TEST(GameSetup, EachPhoneMakesItsOwnCarFromThePhotonPlayerTemplate) {
  RoomsProcess server;
  RawClient ann(server.port());
  ann.Greet("Ann");
  ann.Send(rooms::CreateRoom{"Room5", 2, true, true});
  ann.Next<rooms::Joined>();
  TempDir dir;
  OnlineGame game(dir, {.scene = "PhotonRandom_GameScene", .roomsPort = server.port()});
  ASSERT_TRUE(game.PlayUntil([] { return OnlineGame::Scene() == "WaitingScene"; }, 5, {&ann}));

  GameObject* car = GameObject::CreateTemplate("PhotonPlayer");
  car->AddComponent<NetworkView>();
  RoomClient::RegisterTemplate("PhotonPrefabs/PhotonPlayer", *car);
  GameObject::Create("GameSetup")->AddComponent<GameSetupController>();
  game.Play(0.1, {&ann});
  rooms::Instantiated made = ann.Next<rooms::Instantiated>();
  EXPECT_EQ(made.templatePath, "PhotonPrefabs/PhotonPlayer");
  EXPECT_EQ(made.position, (rooms::Vec3{0, 0, 0}));
  EXPECT_EQ(made.owner, RoomClient::LocalPlayer().actorNumber);
  EXPECT_EQ(Logged("Creating Player"), 1);
}

TEST(WaitingRoom, RoomNameDigitsAndTheTimerFormat) {
  struct Digits {
    const char* name;
    int value;
  };
  for (const Digits& d : {Digits{"Room0407", 407}, Digits{"Room12x3", 123}, Digits{"Tom", 0}, Digits{"R0", 0},
                          Digits{"a2147483647", 2147483647}, Digits{"a2147483648", 0}, Digits{"9x99999999999", 0}}) {
    EXPECT_EQ(WaitingRoomController::RoomNameDigits(d.name), d.value) << d.name;
  }
  struct Format {
    float value;
    const char* text;
  };
  for (const Format& f : {Format{0, "00"}, Format{7.4f, "07"}, Format{9.6f, "10"}, Format{123.2f, "123"},
                          Format{-3.4f, "-03"}, Format{-0.2f, "00"}}) {
    EXPECT_EQ(WaitingRoomController::TwoDigits(f.value), f.text) << f.value;
  }
}

}  // namespace
}  // namespace online_test

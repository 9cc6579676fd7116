// Two copies of the game, each its own headless process, meet through the
// real room server: by random match and in the friend lobby (the demo
// driver presses what a player would), and through a friend's room found by
// its name (scenario scripts).
// Both reach the waiting room, see each other's names and the master's
// timer, and the master's start moves both to the race.
#include <gtest/gtest.h>

#include <fstream>

#include "GameProcess.h"
#include "platform/scene/SceneManager.h"
#include "scenes/GameScenes.h"
#include "support/RawClient.h"
#include "support/RoomsProcess.h"
#include "support/RunGame.h"

namespace online_test {
namespace {

using rooms_test::RawClient;
using rooms_test::RoomsProcess;
using nlohmann::json;

constexpr int kSeconds = 14;

struct Phone {
  std::string profile, report, output;
};

std::vector<std::string> Args(const RoomsProcess& server, const std::string& scene, const Phone& phone, int seed,
                              std::vector<std::string> extra) {
  std::vector<std::string> args = {"--headless", "--realtime", "--scene", scene, "--seconds",
                                   std::to_string(kSeconds), "--seed", std::to_string(seed), "--profile",
                                   phone.profile, "--report", phone.report, "--set",
                                   "rooms.address=127.0.0.1:" + std::to_string(server.port())};
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

Phone PhoneIn(const TempDir& dir, const std::string& name) {
  return {dir.file(name), dir.file(name + ".json"), dir.file(name + ".out")};
}

std::vector<std::string> LogOf(const json& report) {
  std::vector<std::string> lines;
  for (const json& line : report["log"]) lines.push_back(line["message"].get<std::string>());
  return lines;
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool LoadedScene(const json& report, const std::string& scene) {
  for (const json& s : report["scenesLoaded"]) {
    if (s == scene) return true;
  }
  return false;
}

// Whether this build of the game has the scene (the race comes with its own change).
bool GameHasScene(const std::string& scene) {
  scenes::RegisterGameScenes();
  return engine::SceneManager::Has(scene);
}

json ReportOf(const Phone& phone) {
  std::ifstream in(phone.report);
  std::stringstream text;
  text << in.rdbuf();
  json report = json::parse(text.str(), nullptr, false);
  EXPECT_FALSE(report.is_discarded()) << phone.report << " " << RunCommand("cat " + phone.output).output;
  return report;
}

// What both phones must have seen: the waiting room with both names in, the
// master's timer taken over by the other, and the race asked for by the
// master and loaded on both.
void ExpectBothRaced(const json& master, const json& other, const std::string& masterName,
                     const std::string& otherName) {
  const auto masterLog = LogOf(master), otherLog = LogOf(other);
  for (const json* report : {&master, &other}) EXPECT_TRUE(LoadedScene(*report, "WaitingScene"));
  const std::string both = "In the room: " + masterName + "," + otherName;
  EXPECT_TRUE(Has(masterLog, both)) << both;
  EXPECT_TRUE(Has(otherLog, both)) << both;
  EXPECT_TRUE(Has(otherLog, "RPC_SyncTimer 10")) << "the master's timer";
  const std::string race = "Loading the room's scene \"MultiplayerScene\"";
  EXPECT_TRUE(Has(masterLog, race));
  EXPECT_TRUE(Has(otherLog, race));
  if (GameHasScene("MultiplayerScene")) {
    for (const json* report : {&master, &other}) EXPECT_TRUE(LoadedScene(*report, "MultiplayerScene"));
  }
}

// True once the lobby lists a room with one player in it (within 10 s).
bool SomeoneWaitsInARoom(const RoomsProcess& server) {
  RawClient watcher(server.port());
  watcher.Greet("watcher");
  watcher.Send(rooms::JoinLobby{});
  for (int i = 0; i < 100; ++i) {
    for (const rooms::ServerMessage& m : watcher.Drain(std::chrono::milliseconds(100))) {
      if (auto* list = std::get_if<rooms::RoomList>(&m)) {
        for (const rooms::RoomInfo& room : list->rooms) {
          if (room.players == 1) return true;
        }
      }
    }
  }
  return false;
}

TEST(TwoPhones, MeetByRandomMatchAndRace) {
  RoomsProcess server;
  TempDir dir;
  const Phone ann = PhoneIn(dir, "ann"), bob = PhoneIn(dir, "bob");
  GameProcess first(Args(server, "PhotonRandom_GameScene", ann, 1,
                         {"--autopilot", "--pref", "NickName=string:Ann"}),
                    ann.output);
  // The second phone searches once the first one waits in its room, as a
  // player who starts later would (two searches at once may each make a room).
  ASSERT_TRUE(SomeoneWaitsInARoom(server)) << "the first phone made no room";
  GameProcess second(Args(server, "PhotonRandom_GameScene", bob, 2,
                          {"--autopilot", "--pref", "NickName=string:Bob"}),
                     bob.output);
  ASSERT_EQ(first.Wait(std::chrono::seconds(kSeconds + 30)), 0);
  ASSERT_EQ(second.Wait(std::chrono::seconds(30)), 0);
  ExpectBothRaced(ReportOf(ann), ReportOf(bob), "Ann", "Bob");
}

TEST(TwoPhones, MeetInAFriendsRoomFoundByItsNameAndRace) {
  RoomsProcess server;
  TempDir dir;
  const Phone ann = PhoneIn(dir, "ann"), bob = PhoneIn(dir, "bob");
  // Ann makes "Tom" and, once Bob is in, starts; in the waiting room she
  // starts the race.
  const std::string annScript = dir.write("ann-script.json", R"([
    {"when":"LobbyCanvas/ChangePlayerName/NameOk_Btn","click":"LobbyCanvas/ChangePlayerName/NameOk_Btn"},
    {"wait":0.6,"click":"LobbyCanvas/MainMenu/CreateRoom_Btn"},
    {"wait":0.6,"text":"Tom","into":"LobbyCanvas/CreateRoom/RoomNameInput"},
    {"wait":0.2,"click":"LobbyCanvas/CreateRoom/CreateRoomConfirm_Btn"},
    {"when":"LobbyCanvas/RoomPanel/PlayersContainerView/PlayersContainer/Player2","wait":0.5,
     "click":"LobbyCanvas/RoomPanel/StartGame_Btn"},
    {"when":"WaitingCanvas/WaitingPanel/PlayButton","wait":1,"click":"WaitingCanvas/WaitingPanel/PlayButton"}])");
  // Bob types the name once the room is listed.
  const std::string bobScript = dir.write("bob-script.json", R"([
    {"when":"LobbyCanvas/ChangePlayerName/NameOk_Btn","click":"LobbyCanvas/ChangePlayerName/NameOk_Btn"},
    {"wait":0.6,"click":"LobbyCanvas/MainMenu/FindRoom_Btn"},
    {"wait":0.6,"text":"Tom","into":"LobbyCanvas/JoinRoomSearch/RoomSearchInput"},
    {"when":"LobbyCanvas/JoinRoomList/RoomsContainerView/RoomsContainer/Tom",
     "wait":0.2,"click":"LobbyCanvas/JoinRoomSearch/Search_Btn"}])");
  GameProcess first(Args(server, "PhotonFriend_GameScene", ann, 1,
                         {"--script", annScript, "--pref", "NickName=string:Ann"}),
                    ann.output);
  GameProcess second(Args(server, "PhotonFriend_GameScene", bob, 2,
                          {"--script", bobScript, "--pref", "NickName=string:Bob"}),
                     bob.output);
  ASSERT_EQ(first.Wait(std::chrono::seconds(kSeconds + 30)), 0);
  ASSERT_EQ(second.Wait(std::chrono::seconds(30)), 0);
  const json annReport = ReportOf(ann), bobReport = ReportOf(bob);
  ExpectBothRaced(annReport, bobReport, "Ann", "Bob");
  EXPECT_TRUE(Has(LogOf(bobReport), "This room exists !"));
}

// The demo driver in the friend lobby: the first copy opens a room named
// after its player, the second joins it from the list.
TEST(TwoPhones, TheDemoDriverMeetsThroughTheFriendLobbyAndRaces) {
  RoomsProcess server;
  TempDir dir;
  const Phone ann = PhoneIn(dir, "ann"), bob = PhoneIn(dir, "bob");
  GameProcess first(Args(server, "PhotonFriend_GameScene", ann, 1, {"--autopilot", "--pref", "NickName=string:Ann"}),
                    ann.output);
  ASSERT_TRUE(SomeoneWaitsInARoom(server)) << "the first phone made no room";
  GameProcess second(Args(server, "PhotonFriend_GameScene", bob, 2, {"--autopilot", "--pref", "NickName=string:Bob"}),
                     bob.output);
  ASSERT_EQ(first.Wait(std::chrono::seconds(kSeconds + 30)), 0);
  ASSERT_EQ(second.Wait(std::chrono::seconds(30)), 0);
  const json annReport = ReportOf(ann), bobReport = ReportOf(bob);
  ExpectBothRaced(annReport, bobReport, "Ann", "Bob");
  EXPECT_TRUE(Has(LogOf(annReport), "---------- Room Name ------------Ann's room"));
}

}  // namespace
}  // namespace online_test

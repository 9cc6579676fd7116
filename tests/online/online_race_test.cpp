// Two game processes race through a real room server on a free loopback
// port, each driven by the demo driver: they meet the same road, exchange
// their scores once and agree on the result; a third client's forged score
// and spawn are ignored; a second race in the same processes starts clean;
// and a phone whose master is killed goes on alone to its game over.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "RaceProcesses.h"
#include "support/RawClient.h"
#include "support/RoomsProcess.h"

namespace {

using namespace std::chrono_literals;
using rooms_test::RawClient;
using rooms_test::RoomsProcess;

constexpr const char* kGameVersion = "1";

// Races until the result shows, goes home, comes back after `comeBack`
// seconds for a second race, and stops once its result shows.
std::string TwoRacesScript(double comeBack) {
  return R"([{"when":"GameOverText","wait":1,"click":"GameOverHome_Btn"},
             {"when":"MenuManagers","wait":)" +
         std::to_string(comeBack) + R"(,"load":"MultiplayerScene"},
             {"when":"GameOverText","wait":1,"stop":true}])";
}

std::string ResultOf(const std::vector<std::string>& race) {
  for (const std::string& line : race) {
    if (line.rfind("Race result: ", 0) == 0) return line.substr(13, line.find(" (") - 13);
  }
  return "";
}

int Count(const std::vector<std::string>& lines, const std::string& part) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                        [&](const std::string& l) { return l.find(part) != std::string::npos; }));
}

// The other phone placed what the master sent, in the same order, up to
// where the first of the two races ended.
void ExpectTheSameRoad(const std::vector<std::string>& master, const std::vector<std::string>& other) {
  const std::vector<std::string> sent = Spawns(master);
  const std::vector<std::string> placed = Spawns(other);
  ASSERT_GE(placed.size(), 10u) << "a race brings traffic, items and hazards";
  ASSERT_LE(placed.size(), sent.size());
  for (size_t i = 0; i < placed.size(); ++i) EXPECT_EQ(placed[i], sent[i]) << "spawn " << i;
  for (const char* kind : {"Car ", "CarPair ", "Obstacle ", "Coin ", "EnergyCan ", "FuelCan "}) {
    EXPECT_TRUE(Has(placed, std::string("Shared spawn: ") + kind)) << kind;
  }
}

void ExpectOneResult(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  EXPECT_EQ(Count(a, "Sent the final score"), 1);
  EXPECT_EQ(Count(b, "Sent the final score"), 1);
  EXPECT_EQ(Count(a, "Race result: "), 1);
  EXPECT_EQ(Count(b, "Race result: "), 1);
  const std::string ra = ResultOf(a), rb = ResultOf(b);
  const bool opposite = (ra == "YOU WON !" && rb == "YOU LOSE !") || (ra == "YOU LOSE !" && rb == "YOU WON !");
  EXPECT_TRUE(opposite || (ra == "DRAW !" && rb == "DRAW !")) << ra << " / " << rb;
  EXPECT_EQ(Count(a, "GameOverCoro"), 1) << "one game over per race";
  EXPECT_EQ(Count(b, "GameOverCoro"), 1) << "one game over per race";
}

int Wins(const std::vector<std::vector<std::string>>& races, const char* result) {
  int n = 0;
  for (const auto& race : races) n += ResultOf(race) == result;
  return n;
}

// The room service's side of a third client: the race's objects as a late
// joiner gets them.
rooms::Joined JoinAgain(RawClient& third, const std::string& room) {
  third.Send(rooms::JoinRoom{room});
  return third.Next<rooms::Joined>(5s);
}

TEST(OnlineRace, TwoPhonesShareTheRoadAgreeOnTheResultIgnoreAForgerAndRaceAgainClean) {
  TempDir dir;
  RoomsProcess server({"--peer-timeout-ms", "2000"});
  RawClient third(server.port());
  third.Greet("Forger", kGameVersion);
  third.Send(rooms::CreateRoom{"ForgeRoom", 3, true, true});
  third.Next<rooms::Joined>();

  // Bert's car has the best fuel class: his energy lasts longest, he wins.
  GameProcess a(dir, "Anna", server.port(), "MultiplayerScene", TwoRacesScript(0.5), 150, 1);
  third.Next<rooms::PlayerEntered>(15s);
  GameProcess b(dir, "Bert", server.port(), "MultiplayerScene", TwoRacesScript(3), 150, 2,
                {"--pref", "FulePowerValue_Order=int:4"});
  third.Next<rooms::PlayerEntered>(15s);
  // The room's master starts the race for both and leaves it to them; the
  // first game to have joined becomes the master.
  third.Send(rooms::LoadScene{"MultiplayerScene"});
  third.Send(rooms::LeaveRoom{});
  third.Next<rooms::LeftRoom>();
  third.Pump(3000ms);
  const rooms::Joined joined = JoinAgain(third, "ForgeRoom");
  int forged = 0;
  for (const rooms::Instantiated& object : joined.objects) {
    if (object.templatePath == "PhotonPrefabs/PhotonPlayer") {
      third.Send(rooms::Rpc{object.viewId, "RPC_GameOver_SetCurrentScore", rooms::RpcTarget::Others,
                            {std::int64_t{99999}, std::string("Forger")}});
      ++forged;
    }
    if (object.templatePath == "PhotonPrefabs/PhotonEnimeyCars") {
      third.Send(rooms::Rpc{object.viewId, "RPC_SetEnimeyCarPositions", rooms::RpcTarget::Others,
                            {1.0, std::int64_t{0}}});
    }
  }
  EXPECT_EQ(forged, 2) << "both players' objects are in the room";
  third.Send(rooms::LeaveRoom{});
  third.Pump(200ms);

  ASSERT_EQ(a.Wait(160s), 0);
  ASSERT_EQ(b.Wait(20s), 0);
  const nlohmann::json ra = a.Report(), rb = b.Report();
  const auto racesA = Races(LogLines(ra)), racesB = Races(LogLines(rb));
  ASSERT_EQ(racesA.size(), 2u);
  ASSERT_EQ(racesB.size(), 2u);
  for (size_t race = 0; race < 2; ++race) {
    SCOPED_TRACE("race " + std::to_string(race + 1));
    // Anna joined first and is the master of both races.
    ExpectTheSameRoad(racesA[race], racesB[race]);
    ExpectOneResult(racesA[race], racesB[race]);
    // Once Anna's race is over, Bert draws his own road to his end.
    const auto takeOver = std::find(racesB[race].begin(), racesB[race].end(),
                                    "The opponent's race is over: this phone draws the road's spawns now");
    ASSERT_NE(takeOver, racesB[race].end());
    EXPECT_TRUE(Has({takeOver, racesB[race].end()}, "//EnimeCarnumber"));
  }
  for (const auto* races : {&racesA, &racesB}) {
    const std::vector<std::string>& first = (*races)[0];
    EXPECT_TRUE(Has(first, "Ignored a score message from player")) << "the forged score";
  }
  EXPECT_TRUE(Has(racesB[0], "Ignored RPC_SetEnimeyCarPositions from player")) << "the forged spawn";
  // One win and one defeat per race, each counted once.
  EXPECT_EQ(Wins(racesA, "YOU LOSE !"), 2);
  EXPECT_EQ(Wins(racesB, "YOU WON !"), 2);
  EXPECT_EQ(IntPref(ra, "WinCounter"), 0);
  EXPECT_EQ(IntPref(ra, "DefetedCounter"), 2);
  EXPECT_EQ(IntPref(rb, "WinCounter"), 2);
  EXPECT_EQ(IntPref(rb, "DefetedCounter"), 0);
}

// Through the real way in: the random lobby, the waiting room, the master's
// start.
TEST(OnlineRace, APhoneWhoseMasterIsKilledDrawsItsOwnRoadToItsGameOver) {
  TempDir dir;
  RoomsProcess server({"--peer-timeout-ms", "1500"});
  const std::string script = R"([{"when":"GameOverRestart_Btn","wait":1,"stop":true}])";
  GameProcess master(dir, "Anna", server.port(), "PhotonRandom_GameScene", script, 90, 1);
  std::this_thread::sleep_for(1500ms);
  GameProcess survivor(dir, "Bert", server.port(), "PhotonRandom_GameScene", script, 90, 2,
                       {"--pref", "FulePowerValue_Order=int:4"});
  std::this_thread::sleep_for(12s);
  master.Kill();

  ASSERT_EQ(survivor.Wait(100s), 0);
  const nlohmann::json report = survivor.Report();
  EXPECT_EQ(report["scenesLoaded"], nlohmann::json({"PhotonRandom_GameScene", "WaitingScene", "MultiplayerScene"}));
  const auto races = Races(LogLines(report));
  ASSERT_EQ(races.size(), 1u);
  const std::vector<std::string>& race = races[0];
  const auto left = std::find(race.begin(), race.end(), "The master left: this phone draws the road's spawns now");
  ASSERT_NE(left, race.end());
  EXPECT_TRUE(Has({race.begin(), left}, "------------------RPC_SetEnimeyCarPositions")) << "placed the master's cars";
  const std::vector<std::string> after(left, race.end());
  EXPECT_TRUE(Has(after, "//EnimeCarnumber")) << "drew its own cars";
  EXPECT_TRUE(Has(after, "The race is over at distance"));
  EXPECT_EQ(Count(after, "GameOverCoro"), 1);
}

}  // namespace

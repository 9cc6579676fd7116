// The race scene booted in this process as the headless runner boots it,
// with a bare protocol peer standing for the other phone: it dresses the
// opponent's car from the car's creation data alone (a phone that built the
// race after the opponent's "SelectCar" went by), and it takes spawn
// messages only from the room's master, on the road, for templates it has.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "app/CommandLine.h"
#include "app/GameBoot.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/loop/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include "run/RunTags.h"
#include "support/RawClient.h"
#include "support/RoomsProcess.h"
#include "support/RunGame.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;
using rooms_test::RawClient;
using rooms_test::RoomsProcess;

class RaceInProcessTest : public ::testing::Test {
 protected:
  // Ann opens a room; the game, started in the race scene's quick start,
  // joins it; Ann, the master, starts the race and puts her car in it.
  void StartRace(const rooms::Values& annsCarData) {
    ann.Greet("Ann", "1");
    ann.Send(rooms::CreateRoom{"Tom", 2, true, true});
    ann.Next<rooms::Joined>();
    app::Options options;
    options.headless = true;
    options.scene = "MultiplayerScene";
    options.profile = dir.file("profile");
    options.settings = {{"rooms.address", "127.0.0.1:" + std::to_string(server.port())}};
    std::string error;
    ASSERT_TRUE(app::Boot(options, error)) << error;
    ASSERT_TRUE(FramesUntil([&] {
      for (const auto& m : ann.Drain(1ms)) {
        if (std::holds_alternative<rooms::PlayerEntered>(m)) return true;
      }
      return false;
    }));
    ann.Send(rooms::LoadScene{"MultiplayerScene"});
    ASSERT_TRUE(FramesUntil([] { return GameObject::Find("MultiplayerGameController") != nullptr; }));
    ann.Send(rooms::Instantiate{1001, "PhotonPrefabs/PhotonPlayer", {0, 0, 0}, {0, 0, 0, 1}, {}});
    ann.Send(rooms::Instantiate{1002, "PhotonPrefabs/PlayerPlayerAvatar", {0.88f, -6, 0}, {0, 0, 0, 1}, annsCarData});
    ann.Send(rooms::Instantiate{1003, "PhotonPrefabs/PhotonEnimeyCars", {0, 0, 0}, {0, 0, 0, 1}, {}});
    ASSERT_TRUE(FramesUntil([] { return GameObject::FindWithTag("PhotonPlayer") != nullptr; }));
    Frames(10);
  }
  void TearDown() override { app::Shutdown(); }

  template <typename F>
  bool FramesUntil(F done) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Engine::Frame(1.0f / 60.0f);
      ann.Pump(1ms);
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      Engine::Frame(1.0f / 60.0f);
      ann.Pump(1ms);
    }
  }
  static std::string OpponentPicture() {
    return GameObject::FindWithTag("PhotonPlayer")->GetComponent<SpriteRenderer>()->sprite->path;
  }
  static bool OpponentShowsADriver() {
    return GameObject::FindWithTag("PhotonPlayer")->transform.Find("Driver")->gameObject().activeSelf();
  }
  static int Logged(const std::string& part) {
    int n = 0;
    for (const LogLine& line : Debug::Lines()) n += line.message.find(part) != std::string::npos;
    return n;
  }

  TempDir dir;
  RoomsProcess server;
  RawClient ann{server.port()};
};

TEST_F(RaceInProcessTest, TheOpponentsCarIsDressedFromItsCreationData) {
  StartRace({std::int64_t{6}, std::int64_t{3}});
  EXPECT_NE(OpponentPicture().find("player_car_6.svg"), std::string::npos) << OpponentPicture();
  EXPECT_TRUE(OpponentShowsADriver()) << "car 6 shows its driver";
}

TEST_F(RaceInProcessTest, ACarOrDriverOutsideTheGarageBecomesTheFreeOne) {
  StartRace({std::int64_t{42}, std::int64_t{99}});
  EXPECT_NE(OpponentPicture().find("player_car_9.svg"), std::string::npos) << OpponentPicture();
  EXPECT_FALSE(OpponentShowsADriver());
}

TEST_F(RaceInProcessTest, SpawnsAreTakenOnlyFromTheMasterOnTheRoadForTemplatesTheSpawnerHas) {
  StartRace({});
  const auto send = [&](double x, std::int64_t car) {
    ann.Send(rooms::Rpc{1003, "RPC_SetEnimeyCarPositions", rooms::RpcTarget::Others, {x, car}});
    Frames(5);
  };
  send(1e9, 0);  // the server lets only finite values through; these are off the road
  send(7.5, 0);
  send(0.88, 99);
  send(-0.88, -1);
  EXPECT_EQ(Logged("Ignored RPC_SetEnimeyCarPositions"), 4);
  EXPECT_EQ(Logged("Shared spawn: Car"), 0);
  send(0.88, 2);
  EXPECT_EQ(Logged("Shared spawn: Car 0.88 2"), 1);
}

}  // namespace

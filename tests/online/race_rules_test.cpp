// The rules of the online race that need no scene: the result, the checks
// on the other phone's score and car, and the order of shared spawns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "online/MasterTickOrder.h"
#include "online/PhotonPlayerController.h"
#include "online/RaceResult.h"

namespace {

using race_result::Outcome;

TEST(RaceRules, BothPhonesDecideOppositeResultsFromTheSameTwoScores) {
  const struct {
    int local, opponent;
    Outcome local_, opponent_;
  } cases[] = {{42, 40, Outcome::Win, Outcome::Lose}, {0, 2, Outcome::Lose, Outcome::Win}, {38, 38, Outcome::Draw, Outcome::Draw}};
  for (const auto& c : cases) {
    EXPECT_EQ(race_result::Decide(c.local, c.opponent), c.local_);
    EXPECT_EQ(race_result::Decide(c.opponent, c.local), c.opponent_);
  }
}

TEST(RaceRules, AScoreIsTakenOnceFromTheOpponentsOwnObjectWithinBounds) {
  constexpr int kOpponent = 2;
  const struct {
    race_result::ScoreMessage message;
    int owner;
    bool taken;
    bool accepted;
  } cases[] = {
      {{2, 40, "Bert"}, kOpponent, false, true},
      {{2, 0, ""}, kOpponent, false, true},
      {{2, 40, "Bert"}, kOpponent, true, false},                  // a second score in the race
      {{3, 40, "Forger"}, kOpponent, false, false},               // another player
      {{2, -6, "Bert"}, kOpponent, false, false},                 // a negative score
      {{2, 40, std::string(33, 'x')}, kOpponent, false, false},   // a name beyond 32 bytes
      {{2, 40, std::string(32, 'x')}, kOpponent, false, true},
      {{1, 40, "Anna"}, 0, false, false},                         // this phone's own object
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message.name + " from " + std::to_string(c.message.sender));
    EXPECT_EQ(race_result::Acceptable(c.message, c.owner, c.taken), c.accepted);
  }
}

TEST(RaceRules, TheOpponentsCarAndDriverAreTakenOnlyWithinTheGarage) {
  EXPECT_EQ(PhotonPlayerController::AcceptedCar(0), 0);
  EXPECT_EQ(PhotonPlayerController::AcceptedCar(18), 18);
  EXPECT_EQ(PhotonPlayerController::AcceptedCar(19), 9);
  EXPECT_EQ(PhotonPlayerController::AcceptedCar(-1), 9);
  EXPECT_EQ(PhotonPlayerController::AcceptedDriver(7), 7);
  EXPECT_EQ(PhotonPlayerController::AcceptedDriver(8), 0);
  EXPECT_EQ(PhotonPlayerController::AcceptedDriver(-3), 0);
}

TEST(RaceRules, SharedValuesAreToldApartByTheOrderOfTheMastersTimers) {
  // The race's coin, speed-up and coin shape timers.
  MasterTickOrder coins({{3.5f, 3.5f}, {7.6f, 10}, {5.75f, 5.5f}});
  // 3.5 coin, 5.75 shape, 7 coin, 7.6 speed-up, 10.5 coin, 11.25 shape,
  // 14 coin, 16.75 shape, 17.5 coin, 17.6 speed-up, 21 coin, 22.25 shape.
  std::vector<int> order;
  for (int i = 0; i < 12; ++i) order.push_back(coins.Next());
  EXPECT_EQ(order, std::vector<int>({0, 2, 0, 1, 0, 2, 0, 2, 0, 1, 0, 2}));
  // Timers due together tick in the order they were registered.
  MasterTickOrder tied({{1, 2}, {1, 2}});
  EXPECT_EQ(tied.Next(), 0);
  EXPECT_EQ(tied.Next(), 1);
}

}  // namespace

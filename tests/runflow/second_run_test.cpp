// A second run booted in the same process, as the frame benchmarks and a
// second race do, starts as a fresh process would.
#include <gtest/gtest.h>

#include <string>

#include "RunFlowGame.h"
#include "app/GameBoot.h"
#include "run/RoadRider.h"

namespace runflow_test {
namespace {

TEST(SecondRunInOneProcess, StartsWithMovingTrafficAndNothingScoredAfterTheFirstRunsCrash) {
  RunFlowGame game({.cue = {.crashAt = 3, .coins = 2}});
  ASSERT_TRUE(game.PlayUntil([] { return Active("ContinuePanel"); }, 10));
  ASSERT_TRUE(RoadRider::TrafficPaused);
  ASSERT_GT(ScoreManager::CoinCollectedCounter, 0);

  app::Shutdown();
  TempDir dir;
  app::Options options;
  options.headless = true;
  options.scene = "NewGamePlay";
  options.seed = 5;
  options.profile = dir.file("profile");
  std::string error;
  ASSERT_TRUE(app::Boot(options, error)) << error;

  EXPECT_FALSE(RoadRider::TrafficPaused);
  EXPECT_FALSE(RoadRider::ItemsPaused);
  EXPECT_EQ(ScoreManager::CoinCollectedCounter, 0);
  EXPECT_EQ(ScoreManager::CurrentDistanceTraveled, 0);
  EXPECT_EQ(Time::timeScale, 1);
  EXPECT_FALSE(Active("ContinuePanel"));
}

}  // namespace
}  // namespace runflow_test

// The player's car: the crash outcomes across run reloads, the run clock
// kept by a continue, one crash per collision step, and the pickups.
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "RunFixture.h"
#include "platform/log/Debug.h"
#include "prefs/Keys.h"

namespace run_test {
namespace {

namespace keys = prefs::keys;
namespace fs = std::filesystem;

// The fallback stands in for a key that was not written yet, so a test can treat a missing entry
// as the value it stands for: the free continue, for one, reads as "true" until it is spent.
std::string Pref(const char* key, const char* fallback = "") { return PlayerPrefs::GetString(key, fallback); }

// Counts exact matches of the whole message over all the lines logged since the last
// Debug::Clear(), so a caller that wants the count of one event clears the log just before it.
int LogCount(const std::string& message) {
  return static_cast<int>(std::count_if(Debug::Lines().begin(), Debug::Lines().end(),
                                        [&](const LogLine& l) { return l.message == message; }));
}

class PlayerCarTest : public RunTest {
 protected:
  // The base teardown goes first, so nothing it still does meets a profile folder that is already
  // gone. Tests that stay off the disk leave profile_ empty and delete nothing.
  void TearDown() override {
    RunTest::TearDown();
    if (!profile_.empty()) fs::remove_all(profile_);
  }

  // Drives past the entry glide, crashes into traffic and waits out the
  // crash second.
  static void DriveAndCrash() {
    Seconds(3.2);
    TrafficCarOnPlayer();
    Seconds(1.1);
  }

  // What the continue panel does when it opens: the free offer is spent.
  static void ContinuePanelOpens() {
    // A missing key counts as "true", so the first opening writes "false" and later openings find
    // nothing to spend.
    if (Pref(keys::PlayingForOnce_FreeContinue, "true") == "true") {
      PlayerPrefs::SetString(keys::PlayingForOnce_FreeContinue, "false");
    }
  }

  // mkdtemp replaces the X's in place, which is why it gets the string's own writable buffer.
  // profile_ is set after the assertion: if no folder could be made, it stays empty and TearDown
  // has nothing to remove.
  void UseProfileOnDisk() {
    std::string pattern = (fs::temp_directory_path() / "run_profile_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    profile_ = pattern;
    PlayerPrefs::Open(profile_);
  }

  fs::path profile_;
};

// Outcome is what a crash should lead to; LeaveBy is how the player then starts the next run,
// which decides whether the clock is carried over or set to zero.
enum class Outcome { FreeContinue, PaidContinue, GameOver };
enum class LeaveBy { TakingTheContinue, Declining, RestartingAfterGameOver };

TEST_F(PlayerCarTest, FirstCrashOffersTheFreeContinueThenOffersAndGameOversAlternate) {
  struct Step {
    Outcome outcome;
    LeaveBy leave;
  };
  // The free continue leaves SwitchToCont at "Cont", so run 2 gets a paid offer and stores
  // "GameOver". Run 3 is then a game over and stores "Cont" again, and so on. Run 4 declines its
  // offer to show that the alternation does not depend on the continue being taken.
  const Step steps[] = {
      {Outcome::FreeContinue, LeaveBy::TakingTheContinue},
      {Outcome::PaidContinue, LeaveBy::TakingTheContinue},
      {Outcome::GameOver, LeaveBy::RestartingAfterGameOver},
      {Outcome::PaidContinue, LeaveBy::Declining},
      {Outcome::GameOver, LeaveBy::RestartingAfterGameOver},
      {Outcome::PaidContinue, LeaveBy::TakingTheContinue},
      {Outcome::GameOver, LeaveBy::RestartingAfterGameOver},
  };

  LoadCarScene();
  // A fresh installation drives car 9 with car handling.
  EXPECT_EQ(Car().selectedcar, 9);
  EXPECT_FLOAT_EQ(Car().speed, 8);
  EXPECT_FLOAT_EQ(Car().tilt, 3);

  // The whole second at which the next run's clock should start: the one reached after a continue,
  // otherwise 0.
  int startSecond = 0;
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE("run " + std::to_string(i + 1));
    EXPECT_EQ(Pref(keys::IsGameOverHappened), "false");
    EXPECT_FLOAT_EQ(Car().Timer2, static_cast<float>(startSecond));
    Frames(3);
    // Three frames are too short for the clock to reach its next whole second, so the distance
    // still equals the carried start.
    EXPECT_EQ(ScoreManager::CurrentDistanceTraveled, startSecond);

    DriveAndCrash();
    // Fetched anew in each pass, since the ReloadRun() at the end of the loop puts another car in
    // its place.
    testmovecar& car = Car();
    EXPECT_EQ(Pref(keys::IsGameOverHappened), "true");
    const float stoppedAt = car.Timer2;
    Seconds(0.5);
    EXPECT_FLOAT_EQ(car.Timer2, stoppedAt) << "the clock stops with the run";

    const Step& step = steps[i];
    switch (step.outcome) {
      case Outcome::FreeContinue:
        EXPECT_TRUE(car.ContinuePanel->activeSelf());
        // The crash itself does not spend the offer. The flag turns "false" in
        // ContinuePanelOpens(), which must therefore come after this check.
        EXPECT_EQ(Pref(keys::PlayingForOnce_FreeContinue, "true"), "true");
        EXPECT_EQ(Pref(keys::SwitchToCont, "Cont"), "Cont");
        ContinuePanelOpens();
        break;
      case Outcome::PaidContinue:
        EXPECT_TRUE(car.ContinuePanel->activeSelf());
        // SwitchToCont already names the outcome of the next crash, not of this one.
        EXPECT_EQ(Pref(keys::SwitchToCont), "GameOver");
        ContinuePanelOpens();
        break;
      case Outcome::GameOver:
        EXPECT_FALSE(car.ContinuePanel->activeSelf());
        EXPECT_EQ(Pref(keys::SwitchToCont), "Cont");
        EXPECT_FALSE(car.GameOverPanel->activeSelf());
        // About 1.6 s have passed since the crash here: 1.1 in DriveAndCrash() and 0.5 in the
        // clock check. With the outcome at 1 s the panel is due at 2 s, so it is still closed
        // before this wait and open after it, at 2.1 s.
        Seconds(0.5);  // the panel opens a second after the outcome
        EXPECT_TRUE(car.GameOverPanel->activeSelf());
        EXPECT_EQ(GameObject::FindWithTag(run_tags::TrafficCar), nullptr);
        EXPECT_FLOAT_EQ(CarTransform().position().z, -2);
        break;
    }

    switch (step.leave) {
      case LeaveBy::TakingTheContinue:
        // SetTimer is static and has to run before the reload, while the old car can still be
        // asked for its time. The casts drop the fraction: a clock stopped at 4.3 goes on from 4.
        testmovecar::SetTimer(static_cast<int>(car.getTimer1()), static_cast<int>(car.getTimer2()));
        startSecond = static_cast<int>(car.getTimer2());
        break;
      case LeaveBy::Declining:
      case LeaveBy::RestartingAfterGameOver:
        testmovecar::SetTimer(0, 0);
        startSecond = 0;
        break;
    }
    ReloadRun();
  }
}

TEST_F(PlayerCarTest, AppKilledDuringTheOfferLeavesTheRunFlagSetUntilTheNextStart) {
  UseProfileOnDisk();
  LoadCarScene();
  DriveAndCrash();
  ASSERT_TRUE(Car().ContinuePanel->activeSelf());

  // Killed: a new process opens the same profile with its statics fresh.
  PlayerPrefs::Close();
  // Closing comes before the reset and opening after it, so what the next lines read can come only
  // from the profile on disk and not from state left in memory.
  Engine::Reset();
  PlayerPrefs::Open(profile_);
  EXPECT_EQ(Pref(keys::IsGameOverHappened), "true");

  LoadCarScene();
  EXPECT_EQ(Pref(keys::IsGameOverHappened), "false");
  // One and a half seconds sit midway between two whole seconds, so small timing differences
  // cannot change the expected distance of 1.
  Seconds(1.5);
  EXPECT_EQ(ScoreManager::CurrentDistanceTraveled, 1) << "the clock runs again";
}

TEST_F(PlayerCarTest, CollisionsOfOneStepStartOneCrashOnly) {
  struct Crash {
    float damage, carAngle;
  };
  // Damage tolerance 10 (half of it for traffic), oil viscosity 3 (for obstacles).
  const Crash intoTraffic{5, -35}, intoObstacle{3, -25};
  // `allowed` lists the crashes that may win; with both contacts in one step either is right, but
  // not their sum.
  struct Case {
    const char* name;
    bool traffic, obstacle;
    std::vector<Crash> allowed;
  };
  // Two contacts of one step arrive in the physics engine's order; whichever
  // comes first is the crash.
  const Case cases[] = {
      {"traffic car", true, false, {intoTraffic}},
      {"obstacle", false, true, {intoObstacle}},
      {"both in one step", true, true, {intoTraffic, intoObstacle}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // gtest also runs SetUp and TearDown around the whole body, so the fixture has to bear two
    // calls of either in a row.
    SetUp();
    PlayerPrefs::SetInt(keys::DamageToleranceValue, 10);
    PlayerPrefs::SetInt(keys::OilViscosityValue, 3);
    LoadCarScene();
    Seconds(3.2);
    // Drops what loading and the entry glide logged, so the "Vibrate" count below covers this
    // crash alone.
    Debug::Clear();
    if (c.traffic) TrafficCarOnPlayer();
    if (c.obstacle) ObstacleOnPlayer();
    Seconds(1.1);

    const float damage = testmovecar::CarReparePersantage;
    // The damage tells which contact won: 5 is the traffic car, 3 the obstacle. Two crashes adding
    // up would give 8, which matches neither. Comparing floats with == works because these small
    // whole numbers are exact.
    const auto crash = std::find_if(c.allowed.begin(), c.allowed.end(), [&](const Crash& k) { return k.damage == damage; });
    // Has to be an ASSERT, as the lines below dereference `crash`.
    ASSERT_NE(crash, c.allowed.end()) << "damage " << damage << " is not that of a single crash";
    EXPECT_NEAR(CarTransform().eulerAngles().z, crash->carAngle, 1e-3);
    EXPECT_EQ(LogCount("Vibrate"), 1);
    EXPECT_TRUE(Car().ContinuePanel->activeSelf());
    EXPECT_TRUE(TestMovement::inst->isPauseGame);
    EXPECT_TRUE(NewCarMovement::inst->isTouchingAfterGameOver);
    EXPECT_TRUE(EnimyScript::IsPasueEverything);
    EXPECT_TRUE(OilSpotMovement::IsPasueEverything);
    for (GameObject* obstacle : GameObject::FindGameObjectsWithTag(run_tags::Obstacles)) {
      EXPECT_FLOAT_EQ(obstacle->GetComponent<OilSpotMovement>()->OilSpeed, 0);
    }
    // The traffic car's own speed is checked only if it was the one hit; when the obstacle wins
    // the shared step, this is left open.
    if (crash->damage == intoTraffic.damage) {
      EXPECT_EQ(GameObject::FindWithTag(run_tags::TrafficCar)->GetComponent<EnimyScript>()->speedcar, 0);
    }
    TearDown();
  }
}

TEST_F(PlayerCarTest, SpeedUpLastsFourSecondsOfGameTimeAndEndsByCarKind) {
  struct Case {
    int car;
    float speed, tilt, scaleAfter;
  };
  // Car 4 falls back to the normal scale of 1 once the boost ends, car 5 to 1.2.
  const Case cases[] = {{4, 5, 6, 1.0f}, {5, 8, 3, 1.2f}};
  for (const Case& c : cases) {
    SCOPED_TRACE("car " + std::to_string(c.car));
    SetUp();
    PlayerPrefs::SetInt("SelectedCarIS", c.car);
    LoadCarScene();
    EXPECT_FLOAT_EQ(Car().speed, c.speed);
    EXPECT_FLOAT_EQ(Car().tilt, c.tilt);
    EXPECT_FLOAT_EQ(Time::timeScale, 1);
    Seconds(3.2);

    // A Ref turns false once its object is destroyed, so the pickup can still be tested after it
    // has been collected.
    Ref<GameObject> pickup = PickupOnPlayer(run_tags::SpeedUpPowerUps);
    Frames(3);
    EXPECT_FALSE(pickup);
    EXPECT_FLOAT_EQ(Time::timeScale, 1.5f);
    // 4 s of game time at 1.5 are about 2.67 s of real time.
    Seconds(2.55);
    // 2.55 s at 1.5 are 3.825 s of game time, still short of 4. The 0.2 s that follow bring it to
    // 4.125, just past the end.
    EXPECT_FLOAT_EQ(Time::timeScale, 1.5f);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(Time::timeScale, c.scaleAfter);
    TearDown();
  }
}

TEST_F(PlayerCarTest, CoinCountsOneAndIsRemoved) {
  LoadCarScene();
  Seconds(3.2);
  Ref<GameObject> coin = PickupOnPlayer(run_tags::CollectedCoin);
  Frames(3);
  EXPECT_FALSE(coin);
  EXPECT_EQ(ScoreManager::CoinCollectedCounter, 1);
}

}  // namespace
}  // namespace run_test

// Timed routines and repeating timers on game time.
#include <vector>

#include "EngineFixture.h"
#include "platform/core/GameObject.h"
#include "platform/routines/MonoBehaviour.h"

using namespace engine;

namespace {

class Waiter : public Script<Waiter> {
 public:
  // Stays at -1 until a wait has ended, which the tests use as "not finished". It is taken in
  // unscaled time so that ends under different time scales can be compared.
  double finishedAtReal = -1;
  int ticks = 0;
  int steps = 0;
  // Timers call by name, and a name works only once it is registered. Doing it in the constructor
  // binds each object, copies included, to its own Tick.
  Waiter() { RegisterOperation("Tick", &Waiter::Tick); }
  void Tick() { ++ticks; }

  Routine WaitGame(float s) {
    co_await WaitForSeconds(s);
    finishedAtReal = Time::unscaledTime();
  }
  Routine WaitReal(float s) {
    co_await WaitForSecondsRealtime(s);
    finishedAtReal = Time::unscaledTime();
  }
  Routine Stepper() {
    for (;;) {
      // Counted before the first wait, so starting the routine already makes one step.
      ++steps;
      co_await NextFrame();
    }
  }
  Routine StopsItself() {
    ++steps;
    co_await NextFrame();
    // Called from inside the routine it stops: the routine does not come back from the wait that
    // follows.
    StopAllCoroutines();
    co_await NextFrame();
    ++steps;  // never reached
  }
};

class RoutineTest : public EngineTest {
 protected:
  Waiter* waiter = nullptr;
  void SetUp() override {
    EngineTest::SetUp();
    waiter = GameObject::Create("w")->AddComponent<Waiter>();
    Frames(1);
  }
};

TEST_F(RoutineTest, GameTimeWaitFollowsTheTimeScale) {
  struct Case {
    float scale;
    double expectRealEnd;  // after the start at 1/60 s
  };
  for (Case c : {Case{1.0f, 4.0}, Case{1.5f, 4.0 / 1.5}}) {
    // Makes a new waiter for this case, with finishedAtReal back at -1.
    SetUp();
    Time::timeScale = c.scale;
    waiter->StartCoroutine(waiter->WaitGame(4));
    const double started = Time::unscaledTime();
    RunUntil(started + 6);
    ASSERT_GE(waiter->finishedAtReal, 0) << c.scale;
    // Four game seconds at scale 1.5 take 4 / 1.5 = 2.67 real seconds. A wait can end only on a
    // frame, hence the tolerance of one frame.
    EXPECT_NEAR(waiter->finishedAtReal - started, c.expectRealEnd, 1.0 / 60 + 1e-6) << c.scale;
  }
}

TEST_F(RoutineTest, GameTimeStandsStillAtScaleZeroButRealTimeWaitEnds) {
  Time::timeScale = 0;
  waiter->StartCoroutine(waiter->WaitGame(0.5f));
  RunUntil(3);
  EXPECT_LT(waiter->finishedAtReal, 0);

  // A second waiter, because the first is still held in its game-time wait.
  auto* other = GameObject::Create("r")->AddComponent<Waiter>();
  Frames(1);
  other->StartCoroutine(other->WaitReal(0.5f));
  const double started = Time::unscaledTime();
  RunUntil(started + 1);
  EXPECT_NEAR(other->finishedAtReal - started, 0.5, 1.0 / 60 + 1e-6);
}

TEST_F(RoutineTest, RoutineEndsWithItsOwner) {
  waiter->StartCoroutine(waiter->Stepper());
  Frames(3);
  EXPECT_EQ(waiter->steps, 4);  // once at start, then once per frame
  waiter->SetEnabled(false);
  Frames(3);
  // Disabling the component stops the routine from taking further steps.
  EXPECT_EQ(waiter->steps, 4);
  waiter->SetEnabled(true);
  waiter->StartCoroutine(waiter->Stepper());
  Frames(1);
  Destroy(&waiter->gameObject());
  Frames(3);
  // Both routines must be gone, the one ended by disabling and the one ended by destroying its
  // owner.
  EXPECT_EQ(Routines::Count(), 0u);
}

TEST_F(RoutineTest, RoutineMayStopItself) {
  waiter->StartCoroutine(waiter->StopsItself());
  Frames(4);
  EXPECT_EQ(waiter->steps, 1);
  EXPECT_EQ(Routines::Count(), 0u);
}

TEST_F(RoutineTest, StartOnDisabledComponentIsRefused) {
  waiter->SetEnabled(false);
  EXPECT_FALSE(waiter->StartCoroutine(waiter->Stepper()));
  // Stepper counts as soon as it runs, so 0 shows that its body was not even begun.
  EXPECT_EQ(waiter->steps, 0);
}

TEST_F(RoutineTest, RepeatingTimerFiresOnGameTime) {
  struct Case {
    float scale;
    int expectTicks;  // over 6 s of real time: delay 1 s, then every 1 s
  };
  for (Case c : {Case{1.0f, 6}, Case{0.0f, 0}, Case{1.5f, 9}}) {
    SetUp();
    Time::timeScale = c.scale;
    waiter->InvokeRepeating("Tick", 1, 1);
    const double started = Time::unscaledTime();
    // Stops half a frame short of 6 s. At scale 1.5 that is about 9 game seconds and so 9 ticks;
    // at scale 0 none, though the timer still counts as invoking.
    RunUntil(started + 6.0 - 1.0 / 120);
    // A last tick may fall right at the edge; allow it either way.
    EXPECT_NEAR(waiter->ticks, c.expectTicks, c.scale == 0 ? 0 : 1) << c.scale;
    EXPECT_TRUE(waiter->IsInvoking("Tick"));
  }
}

TEST_F(RoutineTest, UnknownOperationNeverFiresButIsInvoking) {
  // No operation is registered under this name: the timer exists and can be cancelled, but has
  // nothing to call.
  waiter->InvokeRepeating("InvokeCollectedCoins", 0, 0.1f);
  Frames(60);
  EXPECT_EQ(waiter->ticks, 0);
  EXPECT_TRUE(waiter->IsInvoking("InvokeCollectedCoins"));
  waiter->CancelInvoke("InvokeCollectedCoins");
  EXPECT_FALSE(waiter->IsInvoking());
}

TEST_F(RoutineTest, InvokeOnceAndCancel) {
  waiter->Invoke("Tick", 0.5f);
  // A second timer under the same name. The first has fired once by 2 s, and this one would begin
  // at 10 s.
  waiter->InvokeRepeating("Tick", 10, 1);
  RunUntil(2);
  EXPECT_EQ(waiter->ticks, 1);
  // Without a name it drops all timers, so nothing fires up to 13 s.
  waiter->CancelInvoke();
  RunUntil(13);
  EXPECT_EQ(waiter->ticks, 1);
}

TEST_F(RoutineTest, TimersOfACopyCallTheCopy) {
  GameObject* tmpl = GameObject::CreateTemplate("t");
  tmpl->AddComponent<Waiter>();
  auto* copy = Instantiate(*tmpl)->GetComponent<Waiter>();
  Frames(1);
  copy->InvokeRepeating("Tick", 0, 0.5f);
  RunUntil(3);
  // A tick each half second from the start makes at least five in about 3 s, with room for the
  // edges. The template must stay at 0.
  EXPECT_GE(copy->ticks, 5);
  EXPECT_EQ(tmpl->GetComponent<Waiter>()->ticks, 0);
}

}  // namespace

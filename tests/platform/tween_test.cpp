// Tweens through the real frame loop: timing and end values, the clocks they
// follow, easing, kills, destroyed targets, shakes and callbacks.
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/CameraTweens.h"
#include "platform/tween/SpriteAndUITweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {

// Drives tweens frame by frame and compares the tweened values, the completion counts and the log
// with what the elapsed time calls for. A frame is 1/60 s, so a one-second tween must still be
// running after 59 frames and be done after 60. End values are compared with == on each axis, so
// even a rounding error fails, while values part way through get a small tolerance. The fixture
// supplies a fresh 'Car' as the usual target, and tests that loop over cases call SetUp again so
// that one case does not affect the next.
void ExpectExactly(Vector3 actual, Vector3 expected) {
  EXPECT_EQ(actual.x, expected.x);
  EXPECT_EQ(actual.y, expected.y);
  EXPECT_EQ(actual.z, expected.z);
}

// An empty part is found in any message, so LogHasError("") asks whether any error was logged at
// all.
bool LogHasError(const std::string& part) {
  return std::any_of(Debug::Lines().begin(), Debug::Lines().end(), [&](const LogLine& l) {
    return l.level == LogLevel::Error && l.message.find(part) != std::string::npos;
  });
}

class TweenTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    car = GameObject::Create("Car");
  }
  // Points to an object the engine holds, and each SetUp replaces it. Read it again after a
  // repeated SetUp instead of keeping a copy from the previous case.
  GameObject* car = nullptr;
};

TEST_F(TweenTest, CompletesOnTheFrameGameTimeReachesItsDurationWithTheExactEndValue) {
  car->transform.localPosition = {2, 3, 0};
  const Vector3 end{0.5f, 1.5f, 0};
  int completions = 0;
  DOLocalMove(car->transform, end, 1).OnComplete([&] { ++completions; });

  Frames(59);
  // Checks the premise rather than the tween: if 59 frames already added up to a second, the two
  // checks after it would be wrong about when the tween ends.
  ASSERT_LT(Time::time(), 1.0);
  EXPECT_NE(car->transform.localPosition, end);
  EXPECT_EQ(completions, 0);

  Frames(1);
  ASSERT_GE(Time::time(), 1.0);
  ExpectExactly(car->transform.localPosition, end);
  EXPECT_EQ(completions, 1);

  // Running on past the end shows that the callback does not fire again and that the finished
  // tween has left the list.
  Frames(30);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(TweenTest, GameTimeTweenStandsStillWhilePausedAndResumesAfter) {
  int completions = 0;
  DOMoveX(car->transform, 4, 1).OnComplete([&] { ++completions; });
  Frames(30);
  const float halfway = car->transform.position().x;

  Time::timeScale = 0;
  // Two seconds of frames pass at time scale 0, twice the tween's length, yet the position must be
  // equal to the last bit.
  Frames(120);
  EXPECT_EQ(car->transform.position().x, halfway);
  EXPECT_EQ(completions, 0);

  Time::timeScale = 1;
  // 30 frames before the pause and 30 after make up the full second; the 120 in between count for
  // nothing.
  Frames(30);
  EXPECT_EQ(car->transform.position().x, 4);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, UnscaledTweenSlidesAPanelWhileTheGameIsPaused) {
  auto* panel = GameObject::Create("PausePanel")->AddComponent<RectTransform>();
  panel->anchoredPosition = {0, 4000};
  Time::timeScale = 0;
  int completions = 0;
  // SetUpdate(true) puts the tween on the unscaled clock. On game time the panel would stay at
  // 4000, because the scale is already 0 when the tween starts. Half a second is 30 frames, so the
  // checks fall at the middle and at the end.
  DOAnchorPos(*panel, {0, 0}, 0.5f).SetUpdate(true).OnComplete([&] { ++completions; });

  Frames(15);
  EXPECT_GT(panel->anchoredPosition.y, 0);
  EXPECT_LT(panel->anchoredPosition.y, 4000);
  Frames(15);
  EXPECT_EQ(panel->anchoredPosition, Vector2(0, 0));
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EasedValuesPartWayThrough) {
  struct Case {
    std::optional<Ease> ease;  // none: the default
    int frames;                // of 1/60 s into a 1 s tween from 0 to 1
    float expected;
  };
  // The tween runs from 0 to 1 in one second, so the position is the eased value itself. 30 frames
  // give t = 0.5, where OutQuad is 1 - 0.5 * 0.5 = 0.75; 15 frames give t = 0.25, where InOutQuad
  // is 2 * 0.25 * 0.25 = 0.125. The back and elastic curves leave the range 0 to 1 on the way, so
  // their expected values may be negative or above 1.
  const Case cases[] = {
      {std::nullopt, 30, 0.75f},          {Ease::Linear, 30, 0.5f},
      {Ease::InQuad, 30, 0.25f},          {Ease::OutQuad, 30, 0.75f},
      {Ease::InOutQuad, 15, 0.125f},      {Ease::InOutQuad, 45, 0.875f},
      {Ease::InBack, 30, -0.0876975f},    {Ease::OutBack, 30, 1.0876975f},
      {Ease::OutCubic, 30, 0.875f},       {Ease::InOutSine, 15, 0.1464466f},
      {Ease::OutBounce, 30, 0.765625f},   {Ease::OutElastic, 30, 1.015625f},
  };
  for (const Case& c : cases) {
    SetUp();
    Tween t = DOMoveX(car->transform, 1, 1);
    // With no ease set, the tween must give the same 0.75 as OutQuad, which pins the default.
    if (c.ease) t.SetEase(*c.ease);
    Frames(c.frames);
    EXPECT_NEAR(car->transform.position().x, c.expected, 1e-5)
        << "ease " << (c.ease ? static_cast<int>(*c.ease) : -1) << " after " << c.frames << " frames";
    if (c.ease) {
      // Curves that overshoot must still start at exactly 0 and end at exactly 1, or a tween would
      // jump at its ends.
      EXPECT_EQ(ApplyEase(*c.ease, 0), 0.0f);
      EXPECT_EQ(ApplyEase(*c.ease, 1), 1.0f);
    }
  }
}

TEST_F(TweenTest, KillStopsWhereItIsAndKillWithCompleteJumpsToTheEnd) {
  struct Case {
    bool complete;
    int completions;
  };
  for (Case c : {Case{false, 0}, Case{true, 1}}) {
    SetUp();
    int completions = 0;
    Tween t = DOScale(car->transform, 3, 1).OnComplete([&] { ++completions; });
    Frames(30);
    const Vector3 halfway = car->transform.localScale;

    t.Kill(c.complete);
    EXPECT_FALSE(t.IsActive());
    // No frame has run since Kill, so the jump to the end has to happen inside the call.
    ExpectExactly(car->transform.localScale, c.complete ? Vector3{3, 3, 3} : halfway);
    // A second kill through the same handle finds the tween already over. It must not move a tween
    // that was stopped half way to its end, nor count a second completion.
    t.Kill(true);
    Frames(60);
    ExpectExactly(car->transform.localScale, c.complete ? Vector3{3, 3, 3} : halfway);
    EXPECT_EQ(completions, c.completions);
  }
}

TEST_F(TweenTest, KillTweensOfEndsEveryTweenOfThatObjectOnly) {
  GameObject* other = GameObject::Create("Other");
  int completions = 0;
  DOMove(car->transform, {5, 5, 0}, 1).OnComplete([&] { ++completions; });
  DORotate(car->transform, {0, 0, 90}, 1).OnComplete([&] { ++completions; });
  DOMove(other->transform, {5, 5, 0}, 1).OnComplete([&] { ++completions; });
  Frames(30);
  const Vector3 carAt = car->transform.position();

  // The return value is the number of tweens ended: the car's move and rotation, but not the move
  // of the other object. They end without completing, so the only completion counted later is the
  // other object's.
  EXPECT_EQ(KillTweensOf(car->transform), 2);
  Frames(30);
  ExpectExactly(car->transform.position(), carAt);
  ExpectExactly(other->transform.position(), {5, 5, 0});
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, TweenOfADestroyedTargetEndsQuietly) {
  auto* sprite = car->AddComponent<SpriteRenderer>();
  GameObject* other = GameObject::Create("Other");
  auto* otherSprite = other->AddComponent<SpriteRenderer>();
  int completions = 0;
  // Four tweens cover the combinations: two on the car, which is destroyed whole, and two on an
  // object that loses only its sprite. Just the move of that second object may complete.
  Tween move = DOMove(car->transform, {0, 9, 0}, 1).OnComplete([&] { ++completions; });
  DOFade(*sprite, 0, 1).OnComplete([&] { ++completions; });
  DOMoveY(other->transform, 2, 1).OnComplete([&] { ++completions; });
  Tween fade = DOFade(*otherSprite, 0, 1).OnComplete([&] { ++completions; });
  Frames(20);

  Destroy(car);             // the object and its components
  Destroy(otherSprite);     // only a component: the object's move goes on
  Frames(1);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(fade.IsActive());
  // The handle outlives both the tween and its target, so completing through it must neither
  // throw, write to the destroyed transform nor run the callback.
  EXPECT_NO_THROW(move.Kill(true));
  Frames(60);

  EXPECT_EQ(completions, 1);
  EXPECT_EQ(other->transform.position().y, 2);
  EXPECT_EQ(Tweens::Count(), 0u);
  EXPECT_FALSE(LogHasError(""));
}

TEST_F(TweenTest, ShakeSwingsWithinItsStrengthAndReturnsExactly) {
  struct Case {
    const char* what;
    // A pointer to member lets one loop set, sample and check either the angles or the position.
    Vector3 Transform::*field;
    std::function<Tween(Transform&)> shake;
    float strength;
  };
  const Case cases[] = {
      {"rotation", &Transform::localEulerAngles,
       [](Transform& t) { return DOShakeRotation(t, 0.8f, Vector3{0, 0, 20}, 10, 90, true); }, 20},
      {"position", &Transform::localPosition,
       [](Transform& t) { return DOShakePosition(t, 0.5f, 0.3f, 10, 90, false); }, 0.3f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Two runs from the same seed: a seeded run repeats its shake.
    std::vector<std::vector<Vector3>> runs;
    for (int run = 0; run < 2; ++run) {
      SetUp();
      // Seeded after SetUp and before the shake starts, so both runs draw the same random numbers.
      Random::InitState(7);
      // Away from zero on every axis, so that a shake which ended by writing zero would not pass
      // as a return to the start.
      const Vector3 origin{1, 2, 10};
      car->transform.*c.field = origin;
      int completions = 0;
      c.shake(car->transform).OnComplete([&] { ++completions; });
      std::vector<Vector3> path;
      float widest = 0;
      // The loop ends on completion. The limit of 2 seconds, well beyond the longest shake of 0.8
      // s, stops it if the callback never comes.
      while (completions == 0 && Time::time() < 2) {
        Frames(1);
        const Vector3 at = car->transform.*c.field;
        path.push_back(at);
        const Vector3 off = at - origin;
        widest = std::max({widest, std::abs(off.x), std::abs(off.y), std::abs(off.z)});
      }
      EXPECT_EQ(completions, 1);
      // The lower bound keeps a shake that hardly moves from passing: a strength of 20 has to
      // reach more than 5 on some axis. The upper bound leaves a sliver for rounding, as the
      // offset is found by subtracting the origin.
      EXPECT_GT(widest, c.strength / 4) << "it shook";
      EXPECT_LE(widest, c.strength * 1.0001f);
      ExpectExactly(car->transform.*c.field, origin);
      runs.push_back(path);
    }
    // Compares every frame's value exactly, and the number of frames along with it.
    EXPECT_EQ(runs[0], runs[1]);
  }
}

TEST_F(TweenTest, AFailingTweenIsLoggedAndTheOthersGoOn) {
  struct Case {
    // Also the start of the exception text, since the log is searched for this word followed by "
    // broke".
    const char* what;
    std::function<void(GameObject&)> start;
  };
  const Case cases[] = {
      {"callback",
       [](GameObject& go) {
         DOMoveX(go.transform, 1, 0.5f).OnComplete([] { throw std::runtime_error("callback broke"); });
       }},
      {"setter",
       [](GameObject& go) {
         Tweens::To<float>(&go, [] { return 0.0f; }, [](float) { throw std::runtime_error("setter broke"); }, 1,
                           0.5f);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    c.start(*car);
    // Its tween starts after the failing one and outlasts it by half a second, so an exception
    // that stopped the frame's remaining tweens or the later frames would leave it short of 3.
    GameObject* other = GameObject::Create("Other");
    int completions = 0;
    DOMoveX(other->transform, 3, 1).OnComplete([&] { ++completions; });
    Frames(60);
    EXPECT_TRUE(LogHasError(std::string(c.what) + " broke"));
    EXPECT_EQ(other->transform.position().x, 3);
    EXPECT_EQ(completions, 1);
    // Zero means that the failing tween was dropped too, not kept and run again each frame.
    EXPECT_EQ(Tweens::Count(), 0u);
  }
}

TEST_F(TweenTest, TweenStartedInACallbackRunsItsFullDurationFromThere) {
  car->transform.localScale = Vector3::zero();
  // The second tween is created while the first is completing in frame 60. That frame must not
  // count towards it: the scale is still exactly 1 then, is short of 2 after frame 119 and reaches
  // 2 in frame 120.
  DOScale(car->transform, 1, 1).OnComplete([this] { DOScale(car->transform, 2, 1); });
  Frames(60);
  ExpectExactly(car->transform.localScale, Vector3::one());
  Frames(59);
  EXPECT_LT(car->transform.localScale.x, 2);
  Frames(1);
  ExpectExactly(car->transform.localScale, {2, 2, 2});
}

TEST_F(TweenTest, DelayedTweenReadsItsStartWhenTheDelayEnds) {
  int completions = 0;
  DOLocalMoveX(car->transform, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([&] { ++completions; });
  Frames(15);
  EXPECT_EQ(car->transform.localPosition.x, 0);
  car->transform.localPosition.x = 4;  // moved by other code during the delay
  Frames(45);                          // 0.5 s into the tween
  // The delay takes 30 frames, so after 60 the tween is half way from 4 to 10, at 7. Had it read
  // its start when it was created, at 0, it would be at 5.
  EXPECT_NEAR(car->transform.localPosition.x, 7, 1e-4);
  // The delay and the tween together last 90 frames, and this stops at 89.
  Frames(29);
  EXPECT_EQ(completions, 0);
  Frames(1);
  EXPECT_EQ(car->transform.localPosition.x, 10);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, OneAxisMovesRunSideBySide) {
  // Each tween may write only its own axis. If the longer X move wrote the whole position from its
  // own start, it would undo the Y move, which ends half way through.
  DOMoveX(car->transform, 3, 1);
  DOMoveY(car->transform, -2, 0.5f);
  Frames(60);
  ExpectExactly(car->transform.position(), {3, -2, 0});
}

TEST_F(TweenTest, RotationTurnsTheShortWayAndLandsOnTheAnglesAsked) {
  car->transform.localEulerAngles = {0, 0, 350};
  // -35 is the same direction as 325, only 25 degrees from 350, so half way is 350 - 12.5 = 337.5.
  // Plain interpolation from 350 to -35 would give 157.5. The end keeps the angle as it was asked
  // for, -35 and not 325.
  DORotate(car->transform, {0, 0, -35}, 1).SetEase(Ease::Linear);
  Frames(30);
  EXPECT_NEAR(car->transform.eulerAngles().z, 337.5f, 1e-3);
  Frames(30);
  EXPECT_EQ(car->transform.eulerAngles().z, -35);
}

TEST_F(TweenTest, LoopsRepeatOrGoBackAndForth) {
  struct Case {
    LoopType type;
    int loops;
    float atOneAndAQuarter;  // seconds: share of the way from 0 to 1
    float atEnd;
    int endFrame;
  };
  // At 1.25 s both are a quarter into their second pass: Restart has begun again from 0 and is at
  // 0.25, Yoyo is on its way back and at 0.75. Two Yoyo passes therefore end where they began, at
  // 0.
  for (Case c : {Case{LoopType::Restart, 3, 0.25f, 1, 180}, Case{LoopType::Yoyo, 2, 0.75f, 0, 120}}) {
    SetUp();
    int completions = 0;
    DOMoveX(car->transform, 1, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
      ++completions;
    });
    Frames(75);
    EXPECT_NEAR(car->transform.position().x, c.atOneAndAQuarter, 1e-4);
    // Stops one frame before the end, 104 more frames for Restart and 44 for Yoyo, to show that
    // the passes in between do not count as completions.
    Frames(c.endFrame - 75 - 1);
    EXPECT_EQ(completions, 0);
    Frames(1);
    EXPECT_EQ(car->transform.position().x, c.atEnd);
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(TweenTest, EndlessLoopRunsUntilKilled) {
  int completions = 0;
  Tween t = DOMoveX(car->transform, 1, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completions; });
  // Ten seconds is 20 passes of half a second, none of which may complete the tween.
  Frames(600);
  EXPECT_TRUE(t.IsActive());
  // Completing an endless back-and-forth tween puts it at its target, not at the start where an
  // even number of passes would leave it.
  t.Kill(true);
  EXPECT_EQ(car->transform.position().x, 1);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EachShortcutMovesItsOwnValue) {
  // Under a moved and turned parent, so world and local values differ.
  struct Case {
    const char* what;
    std::function<Tween(GameObject&)> start;
    std::function<std::vector<float>(GameObject&)> read;
    std::vector<float> expected;
  };
  auto world = [](GameObject& go) {
    const Vector3 p = go.transform.position();
    return std::vector<float>{p.x, p.y, p.z};
  };
  auto local = [](GameObject& go) {
    const Vector3 p = go.transform.localPosition;
    return std::vector<float>{p.x, p.y, p.z};
  };
  auto colorOf = [](Color c) { return std::vector<float>{c.r, c.g, c.b, c.a}; };
  // The car starts at local (1, 1) under a parent at (10, 0) turned by 90 degrees. The turn makes
  // (1, 1) into (-1, 1), so its world position is (9, 1). That is why DOMoveX expects a world y of
  // 1 and DOMoveY a world x of 9, while the local moves keep a 1 on the other axis.
  const Case cases[] = {
      {"DOMove", [](GameObject& go) { return DOMove(go.transform, {1, 2, 3}, 1); }, world, {1, 2, 3}},
      {"DOMoveX", [](GameObject& go) { return DOMoveX(go.transform, 1, 1); }, world, {1, 1, 0}},  // y stays at 1
      {"DOMoveY", [](GameObject& go) { return DOMoveY(go.transform, 5, 1); }, world, {9, 5, 0}},
      {"DOLocalMove", [](GameObject& go) { return DOLocalMove(go.transform, {1, 2, 3}, 1); }, local, {1, 2, 3}},
      {"DOLocalMoveX", [](GameObject& go) { return DOLocalMoveX(go.transform, 4, 1); }, local, {4, 1, 0}},
      {"DOLocalMoveY", [](GameObject& go) { return DOLocalMoveY(go.transform, 4, 1); }, local, {1, 4, 0}},
      {"DORotate", [](GameObject& go) { return DORotate(go.transform, {0, 0, 30}, 1); },
       [](GameObject& go) { return std::vector<float>{go.transform.eulerAngles().z}; }, {30}},
      {"DOScale", [](GameObject& go) { return DOScale(go.transform, Vector3{2, 3, 1}, 1); },
       [](GameObject& go) {
         const Vector3 s = go.transform.localScale;
         return std::vector<float>{s.x, s.y, s.z};
       },
       {2, 3, 1}},
      {"DOOrthoSize", [](GameObject& go) { return DOOrthoSize(*go.AddComponent<Camera>(), 10, 1); },
       [](GameObject& go) { return std::vector<float>{go.GetComponent<Camera>()->orthographicSize}; }, {10}},
      {"DOColor sprite",
       [](GameObject& go) { return DOColor(*go.AddComponent<SpriteRenderer>(), Color{1, 0, 0, 1}, 1); },
       [=](GameObject& go) { return colorOf(go.GetComponent<SpriteRenderer>()->color); }, {1, 0, 0, 1}},
      {"DOFade sprite", [](GameObject& go) { return DOFade(*go.AddComponent<SpriteRenderer>(), 0, 1); },
       [=](GameObject& go) { return colorOf(go.GetComponent<SpriteRenderer>()->color); }, {1, 1, 1, 0}},
      {"DOColor image",
       [](GameObject& go) { return DOColor(*go.AddComponent<Image>(), Color{1, 0, 0, 1}, 1); },
       [=](GameObject& go) { return colorOf(go.GetComponent<Image>()->color); }, {1, 0, 0, 1}},
      {"DOFade text",
       [](GameObject& go) {
         auto* text = go.AddComponent<Text>();
         // Three different channels show that the fade changes alpha alone.
         text->color = {0.2f, 0.4f, 0.6f, 1};
         return DOFade(*text, 0, 1);
       },
       [=](GameObject& go) { return colorOf(go.GetComponent<Text>()->color); }, {0.2f, 0.4f, 0.6f, 0}},
      {"DOFade canvas group", [](GameObject& go) { return DOFade(*go.AddComponent<CanvasGroup>(), 0.25f, 1); },
       [](GameObject& go) { return std::vector<float>{go.GetComponent<CanvasGroup>()->alpha}; }, {0.25f}},
      {"DOAnchorPos",
       [](GameObject& go) { return DOAnchorPos(*go.AddComponent<RectTransform>(), {-2000, 0}, 1); },
       [](GameObject& go) {
         const Vector2 p = go.GetComponent<RectTransform>()->anchoredPosition;
         return std::vector<float>{p.x, p.y};
       },
       {-2000, 0}},
      {"DOAnchorPosX",
       [](GameObject& go) {
         auto* widget = go.AddComponent<RectTransform>();
         // Both axes start away from zero, so the expected 8 shows that the other axis was left as
         // it was.
         widget->anchoredPosition = {7, 8};
         return DOAnchorPosX(*widget, 4000, 1);
       },
       [](GameObject& go) {
         const Vector2 p = go.GetComponent<RectTransform>()->anchoredPosition;
         return std::vector<float>{p.x, p.y};
       },
       {4000, 8}},
      {"DOAnchorPosY",
       [](GameObject& go) {
         auto* widget = go.AddComponent<RectTransform>();
         widget->anchoredPosition = {7, 8};
         return DOAnchorPosY(*widget, -4000, 1);
       },
       [](GameObject& go) {
         const Vector2 p = go.GetComponent<RectTransform>()->anchoredPosition;
         return std::vector<float>{p.x, p.y};
       },
       {7, -4000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    GameObject* parent = GameObject::Create("Parent");
    parent->transform.localPosition = {10, 0, 0};
    parent->transform.localEulerAngles = {0, 0, 90};
    car->transform.SetParent(&parent->transform, false);
    // Set after SetParent, so the values count from the parent whatever the change of parent did
    // to them.
    car->transform.localPosition = {1, 1, 0};
    c.start(*car);
    Frames(60);
    const std::vector<float> got = c.read(*car);
    // An assertion that ends the test, because the loop indexes both lists by the length of the
    // first.
    ASSERT_EQ(got.size(), c.expected.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.expected[i], 1e-5) << "component " << i;
  }
}

}  // namespace

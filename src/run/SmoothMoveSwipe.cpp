/*
 * Records where a touch begins, compares it with where it ends, and starts the Fly coroutine for
 * the horizontal direction. Fly then moves the object one step over several frames.
 */
#include "run/SmoothMoveSwipe.h"

#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"

using namespace engine;

namespace {
constexpr float kLaneWidth = 1.75f;
}  // namespace

void SmoothMoveSwipe::Update() {
  if (Input::touchCount() == 0) return;
  const Touch& touch = Input::GetTouch(0);
  if (touch.phase == TouchPhase::Began) swipeStart_ = touch.position;
  if (touch.phase != TouchPhase::Ended) return;
  const Vector2 end = touch.position;
  const float x = transform().position().x;
  // At x = -1.75 the strict test fails, so no further left step starts; equal start and end x is
  // no swipe either.
  if (end.x < swipeStart_.x && x > -kLaneWidth) {
    StartCoroutine(Fly("left"));
  } else if (swipeStart_.x < end.x && x < kLaneWidth) {
    StartCoroutine(Fly("right"));
  }
}

Routine SmoothMoveSwipe::Fly(std::string direction) {
  float step = 0;
  if (direction == "left") {
    step = -kLaneWidth;
  } else if (direction == "right") {
    step = kLaneWidth;
  } else {
    co_return;
  }
  float flyTime = 0;
  const Vector3 start = transform().position();
  const Vector3 end{start.x + step, start.y, transform().position().z};
  while (flyTime < flightDuration) {
    flyTime += Time::deltaTime();
    // Clamping makes the last step land exactly on the end: 0.12 of 0.1 seconds gives 1, not 1.2.
    const float t = Clamp01(flyTime / flightDuration);
    transform().SetPosition({Lerp(start.x, end.x, t), Lerp(start.y, end.y, t), 0});
    co_await NextFrame();
  }
}

/*
 * Steers by touch once an opening glide is over. Awake sets the input lock, Start tweens the car
 * and camera to their places and schedules the unlock by name, and from then on Update passes
 * touches to DragSteering. A drag keeps the finger-to-car offset taken at touch-down, so the car
 * does not jump under the finger.
 */
#include "run/NewCarMovement.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/tween/TransformTweens.h"
#include "run/HitExample.h"
#include "run/TestMovement.h"

using namespace engine;

void NewCarMovement::Awake() {
  inst = this;
  isTouchingAfterGameOver = true;
}

void NewCarMovement::Start() {
  const auto& markers = boundariesLains->WaysObject;
  // Entry lanes are the markers right of the left drag limit: on three lanes
  // the limit marker and the one after it lie on the left lane again.
  const int limit = std::min(leftPositionLane, static_cast<int>(markers.size()) - 1);
  // The upper bound is exclusive: with five markers and a left limit of 3, the lane is 0, 1 or 2.
  const int lane = Random::Range(0, limit);
  DOMove(transform(), markers.at(static_cast<size_t>(lane))->transform.position(), StartMovementDuration);
  DOMoveX(MainCamera->transform, CameraWayPoints.at(0)->transform.position().x, StartMovementDuration);
  posY = markers.at(0)->transform.position().y;
  Invoke("TouchingAfterGameOver", StartMovementDuration);
}

void NewCarMovement::Update() {
  if (!isTouchingAfterGameOver) DragSteering();
}

void NewCarMovement::DragSteering() {
  if (Input::touchCount() == 0) return;
  const Touch& touch = Input::GetTouch(0);
  touchPosition = Camera::main()->ScreenToWorldPoint({touch.position.x, touch.position.y, 0});
  if (TestMovement::inst->FourWayes) leftPositionLane = 4;
  Transform& car = transform();
  switch (touch.phase) {
    case TouchPhase::Began:
      deltaX = touchPosition.x - car.position().x;
      deltaY = touchPosition.y - car.position().y;
      DOMoveY(car, posY + kLift, kLiftDuration);
      break;
    case TouchPhase::Moved: {
      // With the finger down at x 2 and the car at 1.5, deltaX is 0.5, so a finger at 2.4 asks for
      // 1.9.
      const Vector3 candidate{touchPosition.x - deltaX, posY, car.position().z};
      const auto& markers = boundariesLains->WaysObject;
      const float rightLimit = markers.at(static_cast<size_t>(rightPositionLane))->transform.position().x;
      const float leftLimit = markers.at(static_cast<size_t>(leftPositionLane))->transform.position().x;
      auto* body = gameObject().GetComponent<Rigidbody>();
      // Markers further left have the smaller x. A candidate on or past a limit is dropped, not
      // clamped, so the car keeps its place.
      if (body && candidate.x < rightLimit && candidate.x > leftLimit) body->MovePosition(candidate);
      break;
    }
    case TouchPhase::Ended:
      DOMoveY(car, posY, kLiftDuration);
      if (auto* body = gameObject().GetComponent<Rigidbody>()) body->SetVelocity({0, 0, 0});
      break;
    case TouchPhase::Stationary:
    case TouchPhase::Canceled:
      break;
  }
}

/*
 * Turns touches into sideways movement around one piece of state: the id of the held finger, or
 * none. Awake locks the car, Start begins the glide and schedules Unlock, and from then on Update
 * takes, follows and releases a finger. Follow moves the Rigidbody, while the glide and the lift
 * are tweens on the transform. Lock also cancels a pending Unlock, so a car locked during its
 * glide stays locked.
 */
#include "twoplayer/SplitScreenSteering.h"

#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/tween/TransformTweens.h"
#include "run/NewCarMovement.h"

using namespace engine;

namespace {
// The car lifts as the single-player car does.
constexpr float kLift = NewCarMovement::kLift;
constexpr float kLiftDuration = NewCarMovement::kLiftDuration;
}  // namespace

void SplitScreenSteering::Awake() {
  isLocked = true;
  if (demoDriven) demoDrivenCar = this;
}

void SplitScreenSteering::Start() {
  DOMove(transform(), {startX, restY, transform().position().z}, StartMovementDuration);
  Invoke("Unlock", StartMovementDuration);
}

bool SplitScreenSteering::OwnsScreenX(float x) const {
  // At a width of 1080, x = 539 is left and x = 540 is right, so no point belongs to both cars.
  const bool left = x < static_cast<float>(Screen::width()) / 2;
  return left == (side == Side::Left);
}

void SplitScreenSteering::Lock() {
  if (finger_) Release();
  isLocked = true;
  CancelInvoke("Unlock");
}

void SplitScreenSteering::Update() {
  if (isLocked) return;
  Camera* camera = Camera::main();
  if (!camera) return;
  for (const Touch& touch : Input::touches()) {
    const float worldX = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0}).x;
    if (!finger_) {
      if (touch.phase == TouchPhase::Began && OwnsScreenX(touch.position.x)) {
        finger_ = touch.fingerId;
        // Keeping the offset stops the car from jumping under the finger: finger at 1.5 and car at
        // 1.0 store 0.5, so a finger at 1.8 asks for 1.3.
        fingerToCar_ = worldX - transform().position().x;
        DOMoveY(transform(), restY + kLift, kLiftDuration);
      }
      continue;
    }
    if (touch.fingerId != *finger_) continue;
    if (touch.phase == TouchPhase::Moved) Follow(worldX);
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) Release();
  }
}

void SplitScreenSteering::Follow(float fingerWorldX) {
  const Vector3 at = transform().position();
  const float x = fingerWorldX - fingerToCar_;
  auto* body = gameObject().GetComponent<Rigidbody>();
  // A target on or past a limit is dropped, not clamped, so the car keeps its last accepted x.
  if (body && x < rightLimitX && x > leftLimitX) body->MovePosition({x, at.y, at.z});
}

void SplitScreenSteering::Release() {
  finger_.reset();
  DOMoveY(transform(), restY, kLiftDuration);
  if (auto* body = gameObject().GetComponent<Rigidbody>()) body->SetVelocity({0, 0, 0});
}

/*
 * Keeps position and tilt in its own fields and writes them to the transform every Update, so
 * outside changes to either are overwritten. The tilt-back timers change only the field; the next
 * Update shows it.
 */
#include "run/Car_controller.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/log/Debug.h"
#include "platform/physics/Collider.h"
#include "platform/time/Time.h"
#include "run/ColliderFamily.h"
#include "run/RunTags.h"

using namespace engine;

namespace {
constexpr float kTiltBackPeriod = 0.02f;
}  // namespace

void Car_controller::Start() {
  position_ = transform().position();
  eulerAngles_ = transform().eulerAngles();
}

void Car_controller::Update() {
  position_.x = Clamp(position_.x + Input::GetAxis("Horizontal") * Time::deltaTime() * speed, poundary_MinX,
                      poundary_MaxX);
  transform().SetPosition(position_);

  // The limit is tested before the step, so tilt can pass it by less than one step: with steps of
  // 4 and a limit of 15 it stops at -16. The step is per frame, not per second.
  if (Input::GetKey(KeyCode::Right) && eulerAngles_.z > -rotateAngel) eulerAngles_.z -= rotationSpeed;
  if (Input::GetKeyUp(KeyCode::Right)) InvokeRepeating("TiltBackFromRight", 0, kTiltBackPeriod);
  if (Input::GetKey(KeyCode::Left) && eulerAngles_.z < rotateAngel) eulerAngles_.z += rotationSpeed;
  if (Input::GetKeyUp(KeyCode::Left)) InvokeRepeating("TiltBackFromLeft", 0, kTiltBackPeriod);
  transform().SetEulerAngles(eulerAngles_);
}

void Car_controller::TiltBackFromRight() {
  eulerAngles_.z += rotationSpeed;
  Debug::Log("dount" + std::to_string(eulerAngles_.z));
  // The last step may overshoot, so it is set to 0: from -10 by 4 it goes -6, -2, 0. CancelInvoke
  // without a name ends the other side's timer too.
  if (eulerAngles_.z >= 0) {
    eulerAngles_.z = 0;
    CancelInvoke();
  }
}

void Car_controller::TiltBackFromLeft() {
  eulerAngles_.z -= rotationSpeed;
  Debug::Log("dount" + std::to_string(eulerAngles_.z));
  if (eulerAngles_.z <= 0) {
    eulerAngles_.z = 0;
    CancelInvoke();
  }
}

void Car_controller::OnTriggerEnter(Collider& other) {
  if (IsCollider2D(other) && other.gameObject().CompareTag(run_tags::TrafficCar)) Destroy(other.gameObject());
}

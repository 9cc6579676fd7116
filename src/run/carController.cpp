/*
 * Drives the body from the two input axes in each fixed step: a push along the car's nose, then a
 * turn, then a push against sideways slip.
 */
#include "run/carController.h"

#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"

using namespace engine;

namespace {

float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

Vector2 Normalised(Vector2 v) {
  const float m = v.magnitude();
  return m > 0 ? v * (1 / m) : Vector2{};
}

Vector2 Turned(Vector2 v, float degrees) {
  const float r = degrees * std::numbers::pi_v<float> / 180;
  return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

}  // namespace

void carController::Start() { rb = gameObject().GetComponent<Rigidbody2D>(); }

void carController::FixedUpdate() {
  const float h = -Input::GetAxis("Horizontal");
  const float v = Input::GetAxis("Vertical");

  const Vector2 up = Turned({0, 1}, transform().eulerAngles().z);
  rb->AddForce(up * (v * acceleration));

  const Vector2 velocity = rb->velocity();
  const float direction = Dot(velocity, rb->GetRelativeVector({0, 1}));
  // At speed 5 a full input turns by steering degrees per step, at rest by none; moving backwards
  // flips the sign.
  const float turn = h * steering * (velocity.magnitude() / 5);
  rb->SetRotation(direction >= 0 ? rb->rotation() + turn : rb->rotation() - turn);

  // The side flips with the spin, but the drift flips too, so sliding right at 2 gives a force of
  // 20 to the left either way.
  const Vector2 side = Normalised(Turned({0, 0.5f}, rb->angularVelocity() > 0 ? -90.0f : 90.0f));
  const float drift = Dot(velocity, rb->GetRelativeVector(side));
  rb->AddRelativeForce(side * -(drift * 10));
}

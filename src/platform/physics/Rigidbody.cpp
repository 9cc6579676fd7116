/*
 * Turns calls on both rigid body classes into plain state on the shared base. Velocities, forces
 * and impulses wait in its fields, which PhysicsWorld can reach as a friend, while position and
 * rotation go straight to and from the transform. The world is called just to join on enable and
 * to leave on disable.
 */
#include "platform/physics/Rigidbody.h"

#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// Counter-clockwise for positive degrees: (1, 0) turned by 90 gives about (0, 1).
Vector2 Rotate(Vector2 v, float degrees) {
  const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

void RigidbodyBase::OnEnable() { PhysicsWorld::Get().AddBody(*this); }
void RigidbodyBase::OnDisable() { PhysicsWorld::Get().RemoveBody(*this); }

// The field also holds what the last step left, so the flag is what marks a value as newly set,
// even when it is zero.
void RigidbodyBase::SetPlanarVelocity(Vector2 v) {
  velocity_ = v;
  velocitySet_ = true;
}

void RigidbodyBase::SetAngularSpeed(float radiansPerSecond) {
  angularVelocity_ = radiansPerSecond;
  angularVelocitySet_ = true;
}

// Folds four modes into two running sums, so repeated calls add up. The mass is read now: with
// mass 2, a VelocityChange of (3, 0) adds (6, 0) to the impulse, and changing the mass later does
// not rescale it.
void RigidbodyBase::AddPlanarForce(Vector2 force, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force: force_ = force_ + force; break;
    case ForceMode::Acceleration: force_ = force_ + force * mass; break;
    case ForceMode::Impulse: impulse_ = impulse_ + force; break;
    case ForceMode::VelocityChange: impulse_ = impulse_ + force * mass; break;
  }
}

// ---- Rigidbody ---------------------------------------------------------------

Vector3 Rigidbody::velocity() const {
  const Vector2 v = planarVelocity();
  return {v.x, v.y, 0};
}

void Rigidbody::SetVelocity(Vector3 v) { SetPlanarVelocity({v.x, v.y}); }
Vector3 Rigidbody::position() const { return transform().position(); }
void Rigidbody::SetPosition(Vector3 p) { transform().SetPosition(p); }
Vector3 Rigidbody::rotation() const { return transform().eulerAngles(); }
void Rigidbody::SetRotation(Vector3 eulerAngles) { transform().SetEulerAngles(eulerAngles); }

// ---- Rigidbody2D -------------------------------------------------------------

float Rigidbody2D::angularVelocity() const { return angularSpeed() / kDegToRad; }
void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) { SetAngularSpeed(degreesPerSecond * kDegToRad); }

Vector2 Rigidbody2D::position() const {
  const Vector3 p = transform().position();
  return {p.x, p.y};
}

// Keeps the transform's z, which the planar position does not carry.
void Rigidbody2D::SetPosition(Vector2 p) { transform().SetPosition({p.x, p.y, transform().position().z}); }
float Rigidbody2D::rotation() const { return transform().eulerAngles().z; }

// Replaces the z angle alone, so a tilt about x or y is passed back as it was read.
void Rigidbody2D::SetRotation(float degrees) {
  Vector3 e = transform().eulerAngles();
  e.z = degrees;
  transform().SetEulerAngles(e);
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  AddPlanarForce(force, mode == ForceMode2D::Impulse ? ForceMode::Impulse : ForceMode::Force);
}

void Rigidbody2D::AddRelativeForce(Vector2 force, ForceMode2D mode) { AddForce(GetRelativeVector(force), mode); }

Vector2 Rigidbody2D::GetRelativeVector(Vector2 local) const { return Rotate(local, rotation()); }

}  // namespace engine

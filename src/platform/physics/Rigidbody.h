#pragma once
// Rigid bodies. The game is planar: a body moves in x and y and turns about
// z. Rigidbody (3D names) and Rigidbody2D are two faces of the same planar
// body; both share one world with every collider, 2D or not.
//
// Rules:
//  - A body's pose is its transform's pose. Setting the transform (or
//    position / rotation here) teleports the body at the next physics step;
//    after each step the new pose is written back to the transform.
//  - Velocity set, forces added and moves asked for between steps take
//    effect in the next step; velocity() reads the value set or the one the
//    last step left.
//  - Dynamic (isKinematic false): moved by velocity, forces and contacts.
//    Kinematic: moved by velocity, MovePosition and its transform only; it
//    pushes dynamic bodies, is never pushed and ignores forces.
//  - MovePosition / MoveRotation sweep the body to the target during the
//    next step (it pushes what it meets), then its velocity is as before.
//    A move too long for one step (over 2 units or a quarter turn) jumps.
//  - A frozen axis (constraints) never moves in a physics step, whatever
//    the body type or the cause; only setting the transform moves it. A
//    dynamic body frozen in x or y is held there by a joint, so bodies
//    driven into it along that axis stop instead of pushing it.
//  - No gravity unless a body asks for it (useGravity / gravityScale): the
//    game is seen from above.
//  - Colliders on the body's object and on its children (down to a child
//    with a rigid body of its own) move with it as one body.
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/RigidbodyConstraints.h"

namespace engine {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
enum class ForceMode2D { Force, Impulse };

class RigidbodyBase : public Component {
 public:
  float mass = 1;
  float drag = 0;             // linear damping, per second
  float angularDrag = 0.05f;  // angular damping, per second
  bool isKinematic = false;
  RigidbodyConstraints constraints = RigidbodyConstraints::None;

  // Multiple of the world's gravity (9.81 downwards) this body falls with.
  virtual float gravityFactor() const = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Vector2 planarVelocity() const { return velocity_; }
  void SetPlanarVelocity(Vector2 v);
  // Radians per second, counter-clockwise.
  float angularSpeed() const { return angularVelocity_; }
  void SetAngularSpeed(float radiansPerSecond);
  void AddPlanarForce(Vector2 force, ForceMode mode);
  void MoveTo(Vector2 position) { moveTarget_ = position; }
  void TurnTo(float degrees) { turnTarget_ = degrees; }

 private:
  friend class PhysicsWorld;
  // Commands for the next step, and what the last step left.
  Vector2 velocity_;
  float angularVelocity_ = 0;
  bool velocitySet_ = false;
  bool angularVelocitySet_ = false;
  Vector2 force_;
  Vector2 impulse_;
  std::optional<Vector2> moveTarget_;
  std::optional<float> turnTarget_;
};

class Rigidbody final : public ScriptBase<Rigidbody, RigidbodyBase> {
 public:
  bool useGravity = false;
  float gravityFactor() const override { return useGravity ? 1.0f : 0.0f; }

  Vector3 velocity() const;
  void SetVelocity(Vector3 v);
  // Radians per second about z (in .z).
  Vector3 angularVelocity() const { return {0, 0, angularSpeed()}; }
  void SetAngularVelocity(Vector3 w) { SetAngularSpeed(w.z); }
  Vector3 position() const;
  void SetPosition(Vector3 p);
  Vector3 rotation() const;  // Euler angles in degrees
  void SetRotation(Vector3 eulerAngles);
  void MovePosition(Vector3 p) { MoveTo({p.x, p.y}); }
  void MoveRotation(Vector3 eulerAngles) { TurnTo(eulerAngles.z); }
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force) { AddPlanarForce({force.x, force.y}, mode); }
};

class Rigidbody2D final : public ScriptBase<Rigidbody2D, RigidbodyBase> {
 public:
  float gravityScale = 0;
  float gravityFactor() const override { return gravityScale; }

  Vector2 velocity() const { return planarVelocity(); }
  void SetVelocity(Vector2 v) { SetPlanarVelocity(v); }
  // Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  Vector2 position() const;
  void SetPosition(Vector2 p);
  float rotation() const;  // degrees about z
  void SetRotation(float degrees);
  void MovePosition(Vector2 p) { MoveTo(p); }
  void MoveRotation(float degrees) { TurnTo(degrees); }
  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  // A force given in the body's own axes.
  void AddRelativeForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  // A direction in the body's own axes turned into world axes.
  Vector2 GetRelativeVector(Vector2 local) const;
};

}  // namespace engine

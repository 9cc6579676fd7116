#pragma once
// Colliders give an object a shape in the physics world. 2D and 3D
// colliders share one planar world (x-y): a 3D collider is its cross-section
// in that plane. Sizes scale with the object's lossy scale.
//
// Rules (see Rigidbody.h for bodies):
//  - A collider belongs to the nearest live rigid body on its object or its
//    ancestors (attachedRigidbody) and moves with it. Without one it is
//    static: it follows its transform, however the game moves it, and never
//    moves by physics. Static colliders never touch each other.
//  - Trigger entry (isTrigger on either collider): both objects' live
//    components get OnTriggerEnter(other collider) when at least one of the
//    two colliders has a rigid body, kinematic or not.
//  - Solid entry (neither is a trigger): both get OnCollisionEnter when at
//    least one of the two has a dynamic rigid body; a kinematic body meeting
//    a static or kinematic one reports nothing.
//  - Each is reported once when the two start to touch, never again while
//    they keep touching; separating and touching again reports again.
//  - Contacts are gathered during the step and delivered after it. A
//    contact is dropped when, by the time it is delivered, either collider
//    is gone, disabled or its object inactive, or the pair is ignored.
//  - Physics::IgnoreCollision: an ignored pair never touches or reports.
//  - Layers: every collider is on one of kLayers layers (0 unless set).
//    Two layers told apart by Physics::IgnoreLayerCollision never touch or
//    report, so pairs that nobody listens to cost the simulation nothing.
//    A changed layer takes effect at the next step.
#include "platform/core/Component.h"
#include "platform/physics/ColliderShape.h"

namespace engine {

class RigidbodyBase;

enum class ColliderKind { Box, Sphere, Capsule, Box2D, Circle2D, Capsule2D };

class Collider : public Component {
 public:
  static constexpr int kLayers = 16;
  bool isTrigger = false;
  int layer = 0;  // 0 to kLayers - 1; others count as 0

  virtual ColliderKind kind() const = 0;
  // The live rigid body this collider moves with, or null when static.
  RigidbodyBase* attachedRigidbody() const;
  // What the outline is built from: the public fields and `scale`, the x
  // and y of the object's lossy scale (the physics sync has it at hand).
  virtual OutlineInputs Inputs(Vector2 scale) const = 0;
  // Outline in the object's frame, built from nothing but `inputs`.
  virtual Shape Outline(const OutlineInputs& inputs) const = 0;
  Shape Outline() const { return Outline(Inputs(planarScale())); }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Vector2 planarScale() const;
};

}  // namespace engine

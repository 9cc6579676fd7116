#pragma once
// Box, sphere and capsule colliders, seen as their cross-section in the x-y
// plane. `center` is in the object's own axes; z sizes are kept for the
// game's data but do not change the cross-section.
#include "platform/physics/Collider.h"

namespace engine {

class BoxCollider final : public ScriptBase<BoxCollider, Collider> {
 public:
  Vector3 center;
  Vector3 size = Vector3::one();
  ColliderKind kind() const override { return ColliderKind::Box; }
  OutlineInputs Inputs(Vector2 scale) const override;
  using Collider::Outline;
  Shape Outline(const OutlineInputs& in) const override;
};

class SphereCollider final : public ScriptBase<SphereCollider, Collider> {
 public:
  Vector3 center;
  float radius = 0.5f;
  ColliderKind kind() const override { return ColliderKind::Sphere; }
  OutlineInputs Inputs(Vector2 scale) const override;
  using Collider::Outline;
  Shape Outline(const OutlineInputs& in) const override;
};

class CapsuleCollider final : public ScriptBase<CapsuleCollider, Collider> {
 public:
  enum Axis { X = 0, Y = 1, Z = 2 };
  Vector3 center;
  float radius = 0.5f;
  float height = 2;  // tip to tip along `direction`
  int direction = Y;  // a capsule along z shows as a circle
  ColliderKind kind() const override { return ColliderKind::Capsule; }
  OutlineInputs Inputs(Vector2 scale) const override;
  using Collider::Outline;
  Shape Outline(const OutlineInputs& in) const override;
};

}  // namespace engine

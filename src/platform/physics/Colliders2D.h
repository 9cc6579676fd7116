/*
 * Holds the 2D colliders' sizes as public fields and builds outlines from them in two steps.
 * Inputs copies the fields and the scale into plain numbers, and Outline turns those numbers into
 * parts. Setting a field notifies nobody; the change shows when Inputs is next called.
 */
#pragma once
// Box, circle and capsule colliders of the 2D family. `offset` is in the
// object's own axes.
#include "platform/physics/Collider.h"

namespace engine {

class BoxCollider2D final : public ScriptBase<BoxCollider2D, Collider> {
 public:
  Vector2 offset;
  Vector2 size{1, 1};
  ColliderKind kind() const override { return ColliderKind::Box2D; }
  OutlineInputs Inputs(Vector2 scale) const override;
  using Collider::Outline;
  // Without the using-declaration, this override would hide the base's Outline() that takes no
  // arguments.
  Shape Outline(const OutlineInputs& in) const override;
};

class CircleCollider2D final : public ScriptBase<CircleCollider2D, Collider> {
 public:
  Vector2 offset;
  float radius = 0.5f;
  ColliderKind kind() const override { return ColliderKind::Circle2D; }
  OutlineInputs Inputs(Vector2 scale) const override;
  using Collider::Outline;
  Shape Outline(const OutlineInputs& in) const override;
};

enum class CapsuleDirection2D { Vertical, Horizontal };

class CapsuleCollider2D final : public ScriptBase<CapsuleCollider2D, Collider> {
 public:
  Vector2 offset;
  Vector2 size{0.5f, 1};  // width and height, caps included
  CapsuleDirection2D direction = CapsuleDirection2D::Vertical;
  ColliderKind kind() const override { return ColliderKind::Capsule2D; }
  OutlineInputs Inputs(Vector2 scale) const override;
  using Collider::Outline;
  Shape Outline(const OutlineInputs& in) const override;
};

}  // namespace engine

/*
 * Converts between local and world space and maintains the parent and child links. World reads go
 * through world(), which brings the parent chain up to date first and recomputes when an input
 * differs. The world setters only write local fields, so no cache has to be invalidated by hand.
 * SetParent changes the links on both sides and then tells the World.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/log/Debug.h"

namespace engine {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// Turns counterclockwise in the x/y plane with y pointing up and leaves z alone: (1, 0) by 90
// degrees becomes (0, 1).
Vector3 Rotate(Vector3 v, float degrees) {
  const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

Vector3 Transform::TransformPoint(Vector3 local) const {
  // The order is scale, rotate, move. With scale 2, angle 90 and position (5, 0), the point (1, 0)
  // goes to (2, 0), (0, 2) and finally (5, 2).
  Vector3 scaled{local.x * localScale.x, local.y * localScale.y, local.z * localScale.z};
  Vector3 inParent = Rotate(scaled, localEulerAngles.z) + localPosition;
  return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  // Undoes TransformPoint in reverse order, outermost parent first: (5, 2) goes back to (0, 2),
  // (2, 0) and (1, 0).
  Vector3 v = Rotate(inParent - localPosition, -localEulerAngles.z);
  // An axis scaled to 0 has no inverse; it yields 0 rather than infinity or NaN, which would
  // spread into local positions.
  auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  return {safeDiv(v.x, localScale.x), safeDiv(v.y, localScale.y), safeDiv(v.z, localScale.z)};
}

const Transform::WorldCache& Transform::world() const {
  // The parent must be refreshed before its version is compared, or a change further up the chain
  // would go unnoticed.
  const WorldCache* up = parent_ ? &parent_->world() : nullptr;
  WorldCache& c = cache_;
  if (c.version != 0 && c.fromParent == parent_ && (!up || c.fromParentVersion == up->version) &&
      c.fromPosition == localPosition && c.fromAngleZ == localEulerAngles.z && c.fromScale == localScale) {
    return c;
  }
  // One counter serves all transforms, so two computations do not share a version. It is raised
  // before use, which keeps 0 for "never computed".
  static uint64_t computations = 0;
  c.position = parent_ ? parent_->TransformPoint(localPosition) : localPosition;
  c.angleZ = localEulerAngles.z;
  c.scale = localScale;
  if (up) {
    // Angles add and scales multiply down the chain: 15 degrees under a parent at 30 gives 45, and
    // scale 3 under 2 gives 6. Angles are not wrapped to 360.
    c.angleZ += up->angleZ;
    c.scale = {c.scale.x * up->scale.x, c.scale.y * up->scale.y, c.scale.z * up->scale.z};
  }
  c.fromPosition = localPosition;
  c.fromAngleZ = localEulerAngles.z;
  c.fromScale = localScale;
  c.fromParent = parent_;
  c.fromParentVersion = up ? up->version : 0;
  c.version = ++computations;
  return c;
}

Vector3 Transform::position() const { return world().position; }

void Transform::SetPosition(Vector3 world) {
  localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Vector3 Transform::eulerAngles() const {
  Vector3 e = localEulerAngles;
  e.z = world().angleZ;
  return e;
}

void Transform::SetEulerAngles(Vector3 world) {
  localEulerAngles = world;
  // Only z is relative to the parent: a world angle of 90 under a parent at 30 is stored as 60.
  if (parent_) localEulerAngles.z -= parent_->eulerAngles().z;
}

Vector3 Transform::lossyScale() const { return world().scale; }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  for (Transform* p = parent; p; p = p->parent_) {
    if (p == this) return;  // would make a cycle
  }
  if (owner_->destroyPending_ || (parent && parent->owner_->destroyPending_)) {
    // The tree being destroyed was gathered already: moving into or out of
    // it would leave a pointer to freed memory behind.
    Debug::LogError("Cannot move '" + owner_->name + "'" + (parent ? " under '" + parent->owner_->name + "'" : "") +
                    ": it or its new parent is being destroyed");
    return;
  }
  // Must be read before parent_ changes; afterwards the same calls would answer for the new
  // parent.
  const Vector3 worldPos = position();
  const Vector3 worldAngles = eulerAngles();
  if (parent_) {
    auto& siblings = parent_->children_;
    // Keeps the order of the remaining siblings, which GetSiblingIndex reports. The moved
    // transform goes to the end of its new parent's list.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  ++reparentings_;
  if (parent_) parent_->children_.push_back(this);
  // Scale is not compensated, so under a parent scaled by 2 the object looks twice as large.
  // Without this step the local values stay and the object moves with its new parent.
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetEulerAngles(worldAngles);
  }
  World::Get().OnHierarchyChanged(*owner_);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return World::Get().RootIndexOf(*owner_);
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  // Goes one level down per name, taking the first child that matches and never returning to a
  // later namesake. An empty path gives this transform itself, and "A/" gives the same result as
  // "A".
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : at->children_) {
      if (c->owner_->name == part) {
        next = c;
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at);
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

}  // namespace engine

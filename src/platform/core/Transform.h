#pragma once
// Position, rotation and scale of a game object, and its place in the
// hierarchy. The game is planar: only the z rotation and the x/y scale
// affect where children end up; x and y angles are kept as set.
//
// World position, z angle and scale are cached per transform. The local
// fields are written directly by game code, so a read checks the cache
// against the local values and the parent's cache (a few comparisons up the
// chain) and recomputes only what changed, with the same arithmetic as an
// uncached read, so results are identical to the last bit.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  Vector3 localPosition;
  Vector3 localEulerAngles;
  Vector3 localScale = Vector3::one();

  Vector3 position() const;
  void SetPosition(Vector3 world);
  Vector3 eulerAngles() const;
  void SetEulerAngles(Vector3 world);
  Vector3 lossyScale() const;
  void Translate(Vector3 delta) { SetPosition(position() + delta); }

  // Changes whenever the world position, z angle or scale may have changed.
  uint64_t worldVersion() const { return world().version; }
  // The world position, z angle and scale with their version, checked once.
  struct WorldPose {
    Vector3 position;
    float angleZ;
    Vector3 scale;
    uint64_t version;
  };
  WorldPose worldPose() const {
    const WorldCache& c = world();
    return {c.position, c.angleZ, c.scale, c.version};
  }
  // Counts SetParent calls that moved a transform (what depends on the
  // hierarchy, like a collider's rigid body, looks again when it changes).
  static uint64_t reparentings() { return reparentings_; }

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

  Transform* parent() const { return parent_; }
  // Keeps the world position when worldPositionStays is true.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform& GetChild(int i) const { return *children_.at(static_cast<size_t>(i)); }
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  // A direct child by name, or a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  Transform& root();

 private:
  friend class World;
  struct WorldCache {
    Vector3 position;
    float angleZ = 0;
    Vector3 scale;
    uint64_t version = 0;  // 0: never computed; else unique to this computation
    // What it was computed from.
    Vector3 fromPosition, fromScale;
    float fromAngleZ = 0;
    const Transform* fromParent = nullptr;
    uint64_t fromParentVersion = 0;
  };
  const WorldCache& world() const;

  mutable WorldCache cache_;
  static inline uint64_t reparentings_ = 0;
  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace engine

#pragma once
// Which collider pairs may touch, and which started touching in a step.
// Box2D reports a contact beginning again whenever it rebuilds one (a
// fixture resized, a body changed type), so entries are judged by pairs of
// colliders instead: a pair enters when it touches after a step and did not
// after the previous one. Begin callbacks during the step supply the contact
// data; nothing is delivered from inside the step.
#include <box2d/b2_world_callbacks.h>

#include <array>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"

class b2World;

namespace engine {

struct ContactEntry {
  Handle a, b;  // colliders
  bool trigger = false;
  Vector2 normal;  // unit, from a towards b
  std::vector<Vector2> points;
  std::vector<float> separations;
  Vector2 velocityA, velocityB;  // bodies' velocities as the contact began
};

class ContactTracker final : public b2ContactListener, public b2ContactFilter {
 public:
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void BeginContact(b2Contact* contact) override;

  void SetIgnored(Handle a, Handle b, bool ignore);
  bool IsIgnored(Handle a, Handle b) const;
  // Which layers meet (all, until told otherwise); fixtures carry their
  // collider's layer bit (LayerBit) as Box2D category bits.
  void SetLayersMeet(int a, int b, bool meet);
  bool LayersMeet(int a, int b) const;
  bool FixturesMeet(const b2Fixture& a, const b2Fixture& b) const;
  // Drops ignored pairs whose colliders are destroyed.
  void PruneIgnored();
  // The collider left the world: touching it again is a new entry.
  void Forget(Handle collider);

  void BeginStep() { begun_.clear(); }
  // After the step: the pairs that started touching, in the order they began
  // (valid until the next step ends).
  const std::vector<ContactEntry>& EndStep(b2World& world);
  void Clear();

 private:
  using Pair = std::pair<uintptr_t, uintptr_t>;  // packed handles, smaller first
  static Pair Key(Handle a, Handle b);
  static std::array<uint16_t, 16> AllMeet() {
    std::array<uint16_t, 16> meets;
    meets.fill(0xffff);
    return meets;
  }
  // Box2D pairs two bodies only when one is dynamic; kinematic bodies reach
  // static and other kinematic triggers through this overlap query.
  void FindKinematicTriggerOverlaps(b2World& world, std::vector<Pair>& out);
  bool WasTouching(const Pair& key) const;

  std::set<Pair> ignored_;
  std::array<uint16_t, 16> meets_ = AllMeet();  // 16: Box2D's category bits  // per layer, the bits of the layers it meets
  // Sorted; the buffers below are kept between steps so a step allocates
  // nothing once they have grown.
  std::vector<Pair> touching_;
  std::vector<Pair> now_;
  std::vector<Pair> kinematic_;
  std::vector<Pair> reported_;
  std::vector<b2Fixture*> found_;
  std::vector<ContactEntry> begun_;
  std::vector<ContactEntry> entries_;
};

}  // namespace engine

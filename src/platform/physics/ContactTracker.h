#pragma once
// Which collider pairs may touch, and which started touching in a step.
// Box2D reports a contact beginning again whenever it rebuilds one (a
// fixture resized, a body changed type), so entries are judged by pairs of
// colliders instead: a pair enters when it touches after a step and did not
// after the previous one. Solid pairs come from Box2D, whose begin callbacks
// during the step supply the contact data; trigger pairs from the trigger
// set (TriggerSet.h). Nothing is delivered from inside the step, and the
// entries of a step come in the order of their colliders' handles, whatever
// order Box2D found them in.
#include <box2d/b2_world_callbacks.h>

#include <array>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/physics/TriggerSet.h"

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

class ContactTracker final : public b2ContactListener, public b2ContactFilter, private TriggerSet::Rules {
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

  // Just before the simulation: finds the triggers touching dynamic bodies.
  void BeginStep(b2World& world);
  // After the step: the pairs that started touching (valid until the next
  // step ends).
  const std::vector<ContactEntry>& EndStep(b2World& world);
  void Clear();

  TriggerSet& triggers() { return triggers_; }

 private:
  using Pair = TriggerSet::Pair;
  static Pair Key(Handle a, Handle b);
  uint16_t Meets(uint16_t category) const override;
  bool Ignored(const Pair& pair) const override { return ignored_.count(pair) > 0; }
  static std::array<uint16_t, 16> AllMeet() {
    std::array<uint16_t, 16> meets;
    meets.fill(0xffff);
    return meets;
  }
  bool WasTouching(const Pair& key) const;

  std::set<Pair> ignored_;
  std::array<uint16_t, 16> meets_ = AllMeet();  // 16: Box2D's category bits  // per layer, the bits of the layers it meets
  // Sorted; the buffers below are kept between steps so a step allocates
  // nothing once they have grown.
  std::vector<Pair> touching_;
  std::vector<Pair> now_;
  std::vector<Pair> beforeSimulation_;  // trigger pairs touching, by moment
  std::vector<Pair> afterSimulation_;
  std::vector<Pair> reported_;
  std::vector<ContactEntry> begun_;
  std::vector<ContactEntry> entries_;
  TriggerSet triggers_;
};

}  // namespace engine

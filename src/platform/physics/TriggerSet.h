#pragma once
// Trigger colliders live here instead of in Box2D. Box2D re-pairs every
// fixture that moves past its tree margin with everything near it and walks
// a body's whole contact list for each such pair; triggers (a traffic car's
// lane sensors and honk zones, road items, lane volumes) are most of the
// fixtures on a busy road and only ever need to know what they overlap, so
// they are kept as shapes on their body and compared with a sweep along y.
//
// Overlaps are found when Box2D would have found them: a pair with a dynamic
// body on either side is judged on the poses just before the simulation
// (where Box2D judged sensor contacts), a pair of kinematic or static bodies
// on the poses after it (see Moment). Two parts touch as `b2TestOverlap`
// says, the test Box2D runs for its sensors; parts that surely overlap are
// spared it.
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include <array>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Ref.h"
#include "platform/physics/FixtureBuilder.h"
#include "platform/physics/InlineList.h"

class b2Body;
class b2World;

namespace engine {

// A part of an outline as a Box2D shape, in its body's frame.
struct PartShape {
  b2PolygonShape box;
  b2CircleShape circle;
  bool isBox = true;
  const b2Shape& shape() const { return isBox ? static_cast<const b2Shape&>(box) : circle; }
};

// False for a part that is not a number: it gives no shape.
bool MakePartShape(const PlacedPart& placed, PartShape& out);

struct Trigger {
  Handle collider;
  b2Body* body = nullptr;
  uint16_t category = 0;  // its layer's bit
  InlineList<PartShape, 3> parts;
};

class TriggerSet {
 public:
  using Pair = std::pair<uintptr_t, uintptr_t>;  // packed handles, smaller first
  // Which pairs count: layers that meet (by category bits) and not ignored.
  class Rules {
   public:
    virtual uint16_t Meets(uint16_t category) const = 0;
    virtual bool Ignored(const Pair& pair) const = 0;

   protected:
    ~Rules() = default;
  };
  // A kinematic body without velocity ends the simulation where it began,
  // so only the pairs with a kinematic body that has one wait for its end.
  enum class Moment {
    BeforeSimulation,  // pairs with a dynamic body or a kinematic one at rest
    AfterSimulation,   // pairs of kinematic or static bodies, one moving
  };

  // Replaces the collider's trigger, if any.
  void Add(Handle collider, b2Body& body, const PlacedShape& placed, int layer);
  void Remove(Handle collider);
  const Trigger* Find(Handle collider) const;
  const std::vector<Trigger>& all() const { return triggers_; }
  void Clear();

  // Appends the collider pairs of the moment that overlap, each at least
  // once, every trigger against every fixture of the world and every other
  // trigger.
  void FindOverlaps(b2World& world, const Rules& rules, Moment moment, std::vector<Pair>& out);

 private:
  // A part or fixture placed in the world for one sweep.
  struct Proxy {
    b2AABB box;
    // An upright box's inside (its box less its skin), empty otherwise, and
    // a circle's centre: what surely overlaps needs no b2TestOverlap.
    b2AABB inside;
    b2Vec2 center;
    bool circle;
    const b2Shape* shape;
    const b2Body* body;
    uintptr_t collider;
    uint16_t category;
    uint16_t meets;
    bool dynamic;
    bool kinematic;
    bool moving;  // kinematic, with a velocity in this step
    bool narrow;  // meets one layer only
  };
  void Gather(b2World& world, const Rules& rules, Moment moment);
  struct Sorted {
    std::vector<Proxy> proxies;  // by the bottom of their boxes
    // Per layer, the places of its proxies: a proxy meeting one layer only
    // (a lane volume spanning the road) looks at that layer's alone.
    std::array<std::vector<uint32_t>, 16> byLayer;
    void Sort();
  };
  // Compares `a` with the proxies of `from` from `start` on that begin below
  // its top.
  void Sweep(const Proxy& a, const Sorted& from, size_t start, const Rules& rules, Moment moment,
             std::vector<Pair>& out) const;
  void Compare(const Proxy& a, const Proxy& b, const Rules& rules, Moment moment, std::vector<Pair>& out) const;
  static bool SurelyTouch(const Proxy& a, const Proxy& b);

  std::vector<Trigger> triggers_;
  std::unordered_map<Handle, size_t, HandleHash> places_;
  // Kept between steps so that a step allocates nothing.
  Sorted triggerProxies_;
  Sorted solidProxies_;
  std::vector<const b2Body*> movers_;  // kinematic bodies with a velocity, sorted
};

}  // namespace engine

#pragma once
// The one physics world: a Box2D world kept in step with the scene and
// stepped by the frame loop at every fixed step (rules in Rigidbody.h and
// Collider.h). Colliders and rigid bodies join when they become live and
// leave when they stop; which body a collider sits on, its fixtures and the
// bodies' poses are brought up to date with the scene at each step and
// before each query. That sync costs what changed: a collider whose object,
// body and outline are as they were is passed over, a collider remembers
// its rigid body until a body joins or leaves its object's tree or the
// hierarchy changes, and a body knows the colliders it holds. Steps reuse
// their buffers. Components keep no Box2D state, so Instantiate's copies
// start clean.
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/physics/FixtureBuilder.h"
#include "platform/physics/RigidbodyConstraints.h"

class b2Body;
class b2Shape;
class b2Fixture;
class b2Joint;
class b2World;

namespace engine {

class Collider;
class ContactTracker;
class GameObject;
class RigidbodyBase;
class TriggerSet;

class PhysicsWorld {
 public:
  static PhysicsWorld& Get();
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void AddBody(RigidbodyBase& body);
  void RemoveBody(RigidbodyBase& body);

  // One fixed step: sync with the scene, simulate, write poses back, then
  // deliver the contacts that began.
  void Step();
  // Brings the Box2D world up to date with the scene without simulating.
  void Sync();
  // Forgets every body, contact and ignored pair (engine reset).
  void Clear();

  void SetIgnored(const Collider& a, const Collider& b, bool ignore);
  bool IsIgnored(Handle a, Handle b) const;
  void SetLayersIgnored(int a, int b, bool ignore);
  bool LayersMeet(int a, int b) const;

  b2World& simulation() { return *world_; }
  // The trigger colliders, kept out of Box2D (TriggerSet.h).
  const TriggerSet& triggers() const;

 private:
  struct Pose {
    Vector2 position;
    float degrees = 0;
    bool operator==(const Pose&) const = default;
  };
  struct BodyRecord {
    b2Body* body = nullptr;
    Handle object;     // the game object whose transform the body follows
    Handle rigidbody;  // null for the static body of an object's colliders
    Pose written;      // transform pose last given to or taken from the body
    // A static body's object pose, read by a collider's sync at sync number
    // seenAtSync (nothing moves it before the body's own sync).
    Pose seen;
    uint64_t seenAtSync = 0;
    std::vector<Handle> hosted;  // colliders with fixtures on this body
    b2Joint* freezeJoint = nullptr;
    RigidbodyConstraints jointAxes = RigidbodyConstraints::None;
    bool teleported = false;
    bool massDirty = true;
    float appliedMass = 0;
    // Within a step.
    Vector2 anchor;
    float anchorAngle = 0;
    std::optional<Vector2> velocityBeforeMove;
    std::optional<float> spinBeforeTurn;
  };
  struct ColliderRecord {
    // What the sync compares for an unchanged collider comes first, so it
    // reads one cache line of the record.
    // The collider and its object, held from OnEnable to OnDisable (the
    // world disables every live component before it frees it): the sync
    // reads both at once instead of one after the other through handles.
    Collider* collider = nullptr;
    GameObject* object = nullptr;
    Handle host;  // key of the body holding the fixtures
    // That body's record, set and cleared with `host`: a body record is
    // erased only after its colliders have let go of it.
    BodyRecord* hostRecord = nullptr;
    // The rigid body it moves with (null: static), while attachmentKnown.
    Handle rigidbody;
    bool attachmentKnown = false;
    bool sensor = false;
    int layer = 0;
    // What the fixtures were placed from; the inputs only while
    // inputsKnown (an outline that is not a number matches nothing).
    bool inputsKnown = false;
    OutlineInputs inputs;
    uint64_t objectVersion = 0, hostVersion = 0;
    Shape outline;
    PlacedShape placed;
    std::vector<b2Fixture*> fixtures;
  };

  static Pose PoseOf(const GameObject& go);
  BodyRecord& CreateBody(Handle key, GameObject& go, RigidbodyBase* rigidbody);
  void DestroyBody(Handle key, BodyRecord& record);
  void SyncRigidbody(BodyRecord& record, RigidbodyBase& rb);
  void SyncPose(BodyRecord& record);
  void SyncCollider(Handle key, ColliderRecord& record);
  void DestroyFixtures(Handle key, ColliderRecord& record);
  void ReleaseUnusedStaticBodies();
  RigidbodyBase* AttachedBody(ColliderRecord& record, Collider& collider);
  void ForgetAttachments(GameObject& root);
  void ApplyMass(BodyRecord& record, const RigidbodyBase& rb);
  void SyncFreezeJoint(BodyRecord& record, const RigidbodyBase& rb);

  // PhysicsStep.cpp
  void BeforeStep(BodyRecord& record, RigidbodyBase& rb, float dt);
  void AfterStep(BodyRecord& record, RigidbodyBase& rb);
  void WriteBackPoses();

  std::unique_ptr<ContactTracker> contacts_;
  std::unique_ptr<b2World> world_;
  b2Body* ground_ = nullptr;  // anchor of the joints holding frozen bodies
  // Keyed by the rigid body's handle, or by the object's for static bodies.
  std::unordered_map<Handle, BodyRecord, HandleHash> bodies_;
  std::unordered_map<Handle, ColliderRecord, HandleHash> colliders_;
  std::vector<Handle> maybeUnused_;  // static bodies that lost a collider
  uint64_t reparentingsSeen_ = 0;
  uint64_t syncs_ = 0;
  struct WriteBack {
    int depth;
    size_t order;
    BodyRecord* record;
  };
  std::vector<WriteBack> writeBack_;
  std::vector<const b2Shape*> massShapes_;
};

}  // namespace engine

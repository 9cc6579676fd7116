/*
 * Mirrors the scene's colliders and rigid bodies into a Box2D world. Components register records
 * in two maps keyed by handle, and nothing reaches Box2D until Sync. It updates rigid bodies
 * first, then places each collider on its body, releases static bodies left empty, and last
 * settles static poses, masses and the joints of frozen bodies. A collider that moves with no
 * rigid body gets a static body keyed by its own object. Records point to each other and into
 * Box2D, so colliders must let go of a body before its record is erased.
 */
#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/Rigidbody.h"
#include "platform/state/ProcessState.h"

namespace engine {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
// Only bodies that ask for gravity fall (see Rigidbody.h).
const b2Vec2 kGravity(0, -9.81f);

bool Finite(float v) { return std::isfinite(v); }
float NonNegative(float v) { return Finite(v) && v > 0 ? v : 0; }

template <class T>
T* Find(Handle h) {
  return static_cast<T*>(ObjectTable::Find(h));
}

b2BodyType TypeFor(const RigidbodyBase* rb) {
  if (!rb) return b2_staticBody;
  return rb->isKinematic ? b2_kinematicBody : b2_dynamicBody;
}
}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
  static PhysicsWorld world;
  return world;
}

namespace {
const StaticReset physicsReset{ResetStage::Systems, [] { PhysicsWorld::Get().Clear(); }};
}  // namespace

PhysicsWorld::PhysicsWorld() : contacts_(std::make_unique<ContactTracker>()) { Clear(); }

// Defined here, where b2World and ContactTracker are complete types. Members are destroyed in
// reverse order, so world_ goes while its listener contacts_ is still alive.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Clear() {
  bodies_.clear();
  colliders_.clear();
  maybeUnused_.clear();
  writeBack_.clear();
  contacts_->Clear();
  world_ = std::make_unique<b2World>(kGravity);
  world_->SetAllowSleeping(false);
  world_->SetContactListener(contacts_.get());
  world_->SetContactFilter(contacts_.get());
  b2BodyDef ground;
  // A default definition gives a static body at the origin. It has no record in bodies_, so the
  // sync never moves or releases it.
  ground_ = world_->CreateBody(&ground);
}

PhysicsWorld::Pose PhysicsWorld::PoseOf(const GameObject& go) {
  const Transform::WorldPose w = go.transform.worldPose();
  return Pose{{w.position.x, w.position.y}, w.angleZ};
}

// ---- membership --------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider& collider) {
  ColliderRecord& record = colliders_[collider.handle()];
  record.collider = &collider;
  record.object = &collider.gameObject();
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
  auto it = colliders_.find(collider.handle());
  if (it == colliders_.end()) return;
  // Fixtures go first: destroying them can still report ended contacts to the tracker, so the
  // collider is forgotten there only at the end.
  DestroyFixtures(it->first, it->second);
  colliders_.erase(it);
  contacts_->Forget(collider.handle());
}

void PhysicsWorld::AddBody(RigidbodyBase& body) {
  // The record starts without a Box2D body. SyncRigidbody makes it at the next sync, and until
  // then SyncCollider leaves this body's colliders waiting.
  BodyRecord& record = bodies_[body.handle()];
  record.rigidbody = body.handle();
  record.object = body.gameObject().handle();
  ForgetAttachments(body.gameObject());
}

void PhysicsWorld::RemoveBody(RigidbodyBase& body) {
  ForgetAttachments(body.gameObject());
  auto it = bodies_.find(body.handle());
  if (it == bodies_.end()) return;
  DestroyBody(it->first, it->second);
  bodies_.erase(it);
}

// A body joined or left: the colliders of its object's tree look again for
// the body they move with.
void PhysicsWorld::ForgetAttachments(GameObject& root) {
  for (auto& c : root.components()) {
    if (auto it = colliders_.find(c->handle()); it != colliders_.end()) it->second.attachmentKnown = false;
  }
  for (Transform* child : root.transform.children()) ForgetAttachments(child->gameObject());
}

RigidbodyBase* PhysicsWorld::AttachedBody(ColliderRecord& record, Collider& collider) {
  // A remembered null is an answer in itself and costs no search. A remembered body that is gone
  // or no longer active falls through to a new one.
  if (record.attachmentKnown) {
    if (record.rigidbody.isNull()) return nullptr;
    if (auto* rb = Find<RigidbodyBase>(record.rigidbody); rb && rb->isActiveAndEnabled()) return rb;
  }
  RigidbodyBase* rb = collider.attachedRigidbody();
  record.rigidbody = rb ? rb->handle() : Handle{};
  record.attachmentKnown = true;
  return rb;
}

// Reuses the record when the key is already there. SyncRigidbody calls this while Sync walks
// bodies_, which works because AddBody has inserted that key and the map does not grow.
PhysicsWorld::BodyRecord& PhysicsWorld::CreateBody(Handle key, GameObject& go, RigidbodyBase* rigidbody) {
  BodyRecord& record = bodies_[key];
  record.object = go.handle();
  record.rigidbody = rigidbody ? rigidbody->handle() : Handle{};
  const Pose pose = PoseOf(go);
  b2BodyDef def;
  def.type = TypeFor(rigidbody);
  // With a pose that is not finite the body starts unturned at the origin; SyncPose moves it once
  // the transform gives finite numbers.
  if (Finite(pose.position.x) && Finite(pose.position.y) && Finite(pose.degrees)) {
    def.position.Set(pose.position.x, pose.position.y);
    def.angle = pose.degrees * kDegToRad;
  }
  record.body = world_->CreateBody(&def);
  record.written = pose;
  return record;
}

void PhysicsWorld::DestroyBody(Handle key, BodyRecord& record) {
  if (!record.body) return;
  // The body takes its fixtures along; their colliders find a new body at
  // the next sync.
  for (Handle colliderKey : record.hosted) {
    auto it = colliders_.find(colliderKey);
    if (it == colliders_.end() || it->second.host != key) continue;
    // A trigger holds a pointer to the body but is no fixture, so Box2D would not take it along.
    contacts_->triggers().Remove(colliderKey);
    it->second.fixtures.clear();
    it->second.placed.clear();
    it->second.host = {};
    it->second.hostRecord = nullptr;
  }
  record.hosted.clear();
  // Box2D destroys a body's joints with it, so freezeJoint is only cleared below.
  world_->DestroyBody(record.body);
  record.body = nullptr;
  record.freezeJoint = nullptr;
}

void PhysicsWorld::DestroyFixtures(Handle key, ColliderRecord& record) {
  contacts_->triggers().Remove(key);
  if (record.hostRecord && record.hostRecord->body) {
    BodyRecord& body = *record.hostRecord;
    for (b2Fixture* f : record.fixtures) body.body->DestroyFixture(f);
    body.massDirty = true;
    std::erase(body.hosted, key);
    // A static body that lost its last collider is only noted here. SyncCollider may put the
    // collider straight back and still holds a reference to the record, so erasing waits for
    // ReleaseUnusedStaticBodies.
    if (body.rigidbody.isNull() && body.hosted.empty()) maybeUnused_.push_back(record.host);
  }
  record.fixtures.clear();
  record.placed.clear();
  record.host = {};
  record.hostRecord = nullptr;
}

// ---- sync --------------------------------------------------------------------

void PhysicsWorld::Sync() {
  // The first sync is number 1, so a record's default seenAtSync of 0 never passes for a pose read
  // in the current sync.
  ++syncs_;
  contacts_->PruneIgnored();
  if (Transform::reparentings() != reparentingsSeen_) {
    reparentingsSeen_ = Transform::reparentings();
    for (auto& [key, record] : colliders_) record.attachmentKnown = false;
  }
  // Bodies first: colliders are placed on them.
  for (auto& [key, record] : bodies_) {
    if (record.rigidbody.isNull()) continue;
    if (auto* rb = Find<RigidbodyBase>(record.rigidbody)) SyncRigidbody(record, *rb);
  }
  for (auto it = colliders_.begin(); it != colliders_.end();) {
    const auto at = it++;
    if (it != colliders_.end()) {
      // The next collider and its object are fetched while this one is synced.
      __builtin_prefetch(it->second.collider);
      __builtin_prefetch(&it->second.object->transform);
    }
    SyncCollider(at->first, at->second);
  }
  // Runs once all colliders have settled, so a static body whose collider was merely rebuilt holds
  // it again and stays.
  ReleaseUnusedStaticBodies();
  // Static poses wait until here because SyncCollider may already have read them into seen. Masses
  // need the final list of hosted colliders, and the joint must know whether SyncPose teleported
  // the body.
  for (auto& [key, record] : bodies_) {
    if (record.rigidbody.isNull()) {
      SyncPose(record);
    } else if (auto* rb = Find<RigidbodyBase>(record.rigidbody)) {
      if (record.massDirty || rb->mass != record.appliedMass) ApplyMass(record, *rb);
      SyncFreezeJoint(record, *rb);
    }
  }
}

void PhysicsWorld::SyncRigidbody(BodyRecord& record, RigidbodyBase& rb) {
  if (!record.body) CreateBody(rb.handle(), rb.gameObject(), &rb);
  b2Body& body = *record.body;
  const b2BodyType type = TypeFor(&rb);
  if (body.GetType() != type) {
    body.SetType(type);
    // Box2D recomputes the mass from densities when the type or fixed rotation changes, which
    // replaces what ApplyMass set. The flag has it applied again later in the same sync.
    record.massDirty = true;
  }
  body.SetLinearDamping(NonNegative(rb.drag));
  body.SetAngularDamping(NonNegative(rb.angularDrag));
  body.SetGravityScale(Finite(rb.gravityFactor()) ? rb.gravityFactor() : 0);
  const bool fixedRotation = HasAll(rb.constraints, RigidbodyConstraints::FreezeRotationZ);
  if (body.IsFixedRotation() != fixedRotation) {
    body.SetFixedRotation(fixedRotation);
    record.massDirty = true;
  }
  SyncPose(record);
}

void PhysicsWorld::SyncPose(BodyRecord& record) {
  Pose pose = record.seen;
  if (record.seenAtSync != syncs_) {
    const auto* go = Find<GameObject>(record.object);
    if (!go) return;
    pose = PoseOf(*go);
  }
  // Equal poses mean the transform has not moved since it was last matched to the body, so
  // SetTransform is not called on a body the simulation is moving.
  if (pose == record.written) return;
  if (!Finite(pose.position.x) || !Finite(pose.position.y) || !Finite(pose.degrees)) return;
  record.body->SetTransform(b2Vec2(pose.position.x, pose.position.y), pose.degrees * kDegToRad);
  record.written = pose;
  record.teleported = true;
}

void PhysicsWorld::SyncCollider(Handle key, ColliderRecord& record) {
  Collider* collider = record.collider;
  GameObject& own = *record.object;
  RigidbodyBase* rb = AttachedBody(record, *collider);
  const Handle hostKey = rb ? rb->handle() : own.handle();
  BodyRecord* hostRecord = record.host == hostKey ? record.hostRecord : nullptr;
  if (!hostRecord) {
    auto it = bodies_.find(hostKey);
    if (it != bodies_.end() && it->second.body) {
      hostRecord = &it->second;
    } else {
      if (rb) return;  // the rigid body joins at its next sync
      hostRecord = &CreateBody(hostKey, own, nullptr);
    }
  }
  BodyRecord& host = *hostRecord;
  const auto* hostObject = host.object == own.handle() ? &own : Find<GameObject>(host.object);
  // One walk up the object's transforms serves its place, its scale and,
  // for a static body, the body's pose.
  const Transform::WorldPose world = own.transform.worldPose();
  const uint64_t objectVersion = world.version;
  const uint64_t hostVersion =
      hostObject == &own ? objectVersion : hostObject ? hostObject->transform.worldVersion() : 0;
  const bool sameKind = record.host == hostKey && record.sensor == collider->isTrigger && record.layer == collider->layer;
  // A collider on its body's own object sits in the body's frame however the
  // object moves (the body follows it), so only its outline matters.
  const bool onItsBody = hostObject == &own;
  if (onItsBody && host.rigidbody.isNull()) {
    host.seen = Pose{{world.position.x, world.position.y}, world.angleZ};
    host.seenAtSync = syncs_;
  }
  // For a collider on another object than its body's, a change in either transform may shift it
  // within the body's frame.
  const bool samePlace = onItsBody || (record.objectVersion == objectVersion && record.hostVersion == hostVersion);
  // The outline is built only when what it is built from changed.
  const OutlineInputs inputs = collider->Inputs({world.scale.x, world.scale.y});
  if (sameKind && samePlace && record.inputsKnown && inputs == record.inputs) return;
  const Shape outline = collider->Outline(inputs);
  record.inputs = inputs;
  record.inputsKnown = SameOutline(outline, outline);  // false when some part is not a number
  // Different inputs can still give the same outline, and then the fixtures stay.
  const bool sameSource = sameKind && samePlace && SameOutline(outline, record.outline);
  if (sameSource) return;

  // Where the collider's object frame sits in the body's frame.
  Vector2 offset;
  float angle = 0;
  if (host.object != own.handle() && hostObject) {
    const Pose body = PoseOf(*hostObject);
    const Pose object{{world.position.x, world.position.y}, world.angleZ};
    // Undoes the body's rotation. With the body at (1, 0) and the object at (1, 2), both turned 90
    // degrees, d is (0, 2), the offset becomes (2, 0) and the angle 0.
    const float turn = -body.degrees * kDegToRad;
    const Vector2 d = object.position - body.position;
    offset = {d.x * std::cos(turn) - d.y * std::sin(turn), d.x * std::sin(turn) + d.y * std::cos(turn)};
    angle = (object.degrees - body.degrees) * kDegToRad;
  }
  record.outline = outline;
  record.objectVersion = objectVersion;
  record.hostVersion = hostVersion;
  const PlacedShape placed = PlaceParts(outline, offset, angle);
  // When a body carries a child collider along, both versions change though the placement in the
  // body's frame can be the same. The fixtures then stay, and the versions stored above let the
  // next sync stop early.
  if (sameKind && SamePlacement(placed, record.placed)) return;

  DestroyFixtures(key, record);
  if (collider->isTrigger) {
    contacts_->triggers().Add(key, *host.body, placed, collider->layer);
  } else {
    record.fixtures = CreateFixtures(*host.body, placed, collider->layer, key);
  }
  record.host = hostKey;
  record.hostRecord = &host;
  record.placed = placed;
  record.sensor = collider->isTrigger;
  record.layer = collider->layer;
  // Joining at the end makes a rebuilt collider the newest, which is the order ApplyMass relies
  // on.
  host.hosted.push_back(key);
  host.massDirty = true;
}

void PhysicsWorld::ReleaseUnusedStaticBodies() {
  for (Handle key : maybeUnused_) {
    auto it = bodies_.find(key);
    // A key may be listed twice, or its body may hold a collider again; both are passed over.
    if (it == bodies_.end() || !it->second.rigidbody.isNull() || !it->second.hosted.empty()) continue;
    DestroyBody(it->first, it->second);
    bodies_.erase(it);
  }
  maybeUnused_.clear();
}

void PhysicsWorld::ApplyMass(BodyRecord& record, const RigidbodyBase& rb) {
  record.massDirty = false;
  record.appliedMass = rb.mass;
  b2Body& body = *record.body;
  if (body.GetType() != b2_dynamicBody) return;
  // Zero, negative and non-finite masses become 0.0001, because SetMassData would turn a mass of
  // zero or less into 1.
  const float mass = Finite(rb.mass) && rb.mass > 1e-4f ? rb.mass : 1e-4f;
  // The mass is spread over the parts, triggers included, by their areas,
  // and the inertia derived from them as Box2D would. The sums run in the
  // order Box2D keeps fixtures (the newest collider first, its last part
  // first), so a body weighs to the last bit what it did when triggers
  // were fixtures too.
  massShapes_.clear();
  for (auto key = record.hosted.rbegin(); key != record.hosted.rend(); ++key) {
    if (const Trigger* trigger = contacts_->triggers().Find(*key)) {
      for (auto part = trigger->parts.end(); part != trigger->parts.begin();) massShapes_.push_back(&(--part)->shape());
    } else if (auto it = colliders_.find(*key); it != colliders_.end()) {
      for (auto f = it->second.fixtures.rbegin(); f != it->second.fixtures.rend(); ++f) {
        massShapes_.push_back((*f)->GetShape());
      }
    }
  }
  float area = 0;
  for (const b2Shape* shape : massShapes_) {
    b2MassData unit;
    // At density 1 a shape's mass equals its area. Areas of 3 and 1 under a body mass of 8 give
    // density 2 and parts weighing 6 and 2.
    shape->ComputeMass(&unit, 1.0f);
    area += unit.mass;
  }
  b2MassData data;
  data.mass = mass;
  data.center.SetZero();
  data.I = 0;
  if (area > 0) {
    const float density = mass / area;
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) f->SetDensity(density);
    data.mass = 0;
    b2Vec2 weighted(0, 0);
    for (const b2Shape* shape : massShapes_) {
      b2MassData part;
      shape->ComputeMass(&part, density);
      data.mass += part.mass;
      weighted += part.mass * part.center;
      // ComputeMass gives inertia about the body's origin, as SetMassData expects, so the parts'
      // values simply add up.
      data.I += part.I;
    }
    data.center = (1.0f / data.mass) * weighted;
  }
  body.SetMassData(&data);
}

void PhysicsWorld::SyncFreezeJoint(BodyRecord& record, const RigidbodyBase& rb) {
  using RC = RigidbodyConstraints;
  RC axes = rb.constraints & (RC::FreezePositionX | RC::FreezePositionY);
  if (record.body->GetType() != b2_dynamicBody) axes = RC::None;
  // The joint is tied to a point in the world, so after a teleport it would pull the body back to
  // the old place.
  if (record.freezeJoint && (axes != record.jointAxes || record.teleported)) {
    world_->DestroyJoint(record.freezeJoint);
    record.freezeJoint = nullptr;
  }
  record.teleported = false;
  record.jointAxes = axes;
  if (axes == RC::None || record.freezeJoint) return;
  const b2Vec2 at = record.body->GetPosition();
  if (axes == (RC::FreezePositionX | RC::FreezePositionY)) {
    // Pins the body's origin but lets it turn; frozen rotation is handled by SetFixedRotation in
    // SyncRigidbody.
    b2RevoluteJointDef def;
    def.Initialize(ground_, record.body, at);
    record.freezeJoint = world_->CreateJoint(&def);
  } else {
    // Free to slide along the one axis that is not frozen.
    b2WheelJointDef def;
    def.Initialize(ground_, record.body, at, axes == RC::FreezePositionX ? b2Vec2(0, 1) : b2Vec2(1, 0));
    record.freezeJoint = world_->CreateJoint(&def);
  }
}

// ---- pairs -------------------------------------------------------------------

void PhysicsWorld::SetIgnored(const Collider& a, const Collider& b, bool ignore) {
  if (contacts_->IsIgnored(a.handle(), b.handle()) == ignore) return;
  contacts_->SetIgnored(a.handle(), b.handle(), ignore);
  // Box2D looks at the pair again: an ignored contact ends, a freed one may begin.
  auto it = colliders_.find(a.handle());
  if (it == colliders_.end()) return;
  // Refiltering one side is enough, as each contact of the pair involves a fixture of this
  // collider. A trigger has no fixtures here; TriggerSet asks about ignored pairs in each search.
  for (b2Fixture* f : it->second.fixtures) f->Refilter();
}

bool PhysicsWorld::IsIgnored(Handle a, Handle b) const { return contacts_->IsIgnored(a, b); }

void PhysicsWorld::SetLayersIgnored(int a, int b, bool ignore) {
  // Meeting is the opposite of ignoring, so the two differ when nothing has to change: layers that
  // do not meet, with ignore true, return here.
  if (contacts_->LayersMeet(a, b) != ignore) return;
  contacts_->SetLayersMeet(a, b, !ignore);
  for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
  }
}

bool PhysicsWorld::LayersMeet(int a, int b) const { return contacts_->LayersMeet(a, b); }

const TriggerSet& PhysicsWorld::triggers() const { return contacts_->triggers(); }

}  // namespace engine

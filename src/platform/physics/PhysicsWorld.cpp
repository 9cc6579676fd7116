#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <cmath>
#include <numbers>
#include <unordered_set>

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

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Clear() {
  bodies_.clear();
  colliders_.clear();
  contacts_->Clear();
  world_ = std::make_unique<b2World>(kGravity);
  world_->SetAllowSleeping(false);
  world_->SetContactListener(contacts_.get());
  world_->SetContactFilter(contacts_.get());
  b2BodyDef ground;
  ground_ = world_->CreateBody(&ground);
}

PhysicsWorld::Pose PhysicsWorld::PoseOf(const GameObject& go) {
  const Vector3 p = go.transform.position();
  return Pose{{p.x, p.y}, go.transform.eulerAngles().z};
}

// ---- membership --------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider& collider) { colliders_.try_emplace(collider.handle()); }

void PhysicsWorld::RemoveCollider(Collider& collider) {
  auto it = colliders_.find(collider.handle());
  if (it == colliders_.end()) return;
  DestroyFixtures(it->second);
  colliders_.erase(it);
  contacts_->Forget(collider.handle());
}

void PhysicsWorld::AddBody(RigidbodyBase& body) {
  BodyRecord& record = bodies_[body.handle()];
  record.rigidbody = body.handle();
  record.object = body.gameObject().handle();
}

void PhysicsWorld::RemoveBody(RigidbodyBase& body) {
  auto it = bodies_.find(body.handle());
  if (it == bodies_.end()) return;
  DestroyBody(it->first, it->second);
  bodies_.erase(it);
}

PhysicsWorld::BodyRecord& PhysicsWorld::CreateBody(Handle key, GameObject& go, RigidbodyBase* rigidbody) {
  BodyRecord& record = bodies_[key];
  record.object = go.handle();
  record.rigidbody = rigidbody ? rigidbody->handle() : Handle{};
  const Pose pose = PoseOf(go);
  b2BodyDef def;
  def.type = TypeFor(rigidbody);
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
  for (auto& [colliderKey, c] : colliders_) {
    if (c.host != key) continue;
    c.fixtures.clear();
    c.placed.clear();
    c.host = {};
  }
  world_->DestroyBody(record.body);
  record.body = nullptr;
  record.freezeJoint = nullptr;
}

void PhysicsWorld::DestroyFixtures(ColliderRecord& record) {
  auto host = bodies_.find(record.host);
  if (host != bodies_.end() && host->second.body) {
    for (b2Fixture* f : record.fixtures) host->second.body->DestroyFixture(f);
    host->second.massDirty = true;
  }
  record.fixtures.clear();
  record.placed.clear();
  record.host = {};
}

// ---- sync --------------------------------------------------------------------

void PhysicsWorld::Sync() {
  contacts_->PruneIgnored();
  // Bodies first: colliders are placed on them.
  for (auto& [key, record] : bodies_) {
    if (record.rigidbody.isNull()) continue;
    if (auto* rb = Find<RigidbodyBase>(record.rigidbody)) SyncRigidbody(record, *rb);
  }
  for (auto& [key, record] : colliders_) SyncCollider(key, record);
  ReleaseUnusedStaticBodies();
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
  const auto* go = Find<GameObject>(record.object);
  if (!go) return;
  const Pose pose = PoseOf(*go);
  if (pose == record.written) return;
  if (!Finite(pose.position.x) || !Finite(pose.position.y) || !Finite(pose.degrees)) return;
  record.body->SetTransform(b2Vec2(pose.position.x, pose.position.y), pose.degrees * kDegToRad);
  record.written = pose;
  record.teleported = true;
}

void PhysicsWorld::SyncCollider(Handle key, ColliderRecord& record) {
  auto* collider = Find<Collider>(key);
  if (!collider) return;
  GameObject& own = collider->gameObject();
  RigidbodyBase* rb = collider->attachedRigidbody();
  const Handle hostKey = rb ? rb->handle() : own.handle();
  auto it = bodies_.find(hostKey);
  if (it == bodies_.end() || !it->second.body) {
    if (rb) return;  // the rigid body joins at its next sync
    CreateBody(hostKey, own, nullptr);
    it = bodies_.find(hostKey);
  }
  BodyRecord& host = it->second;

  // Where the collider's object frame sits in the body's frame.
  Vector2 offset;
  float angle = 0;
  if (host.object != own.handle()) {
    const Pose body = PoseOf(*Find<GameObject>(host.object));
    const Pose object = PoseOf(own);
    const float turn = -body.degrees * kDegToRad;
    const Vector2 d = object.position - body.position;
    offset = {d.x * std::cos(turn) - d.y * std::sin(turn), d.x * std::sin(turn) + d.y * std::cos(turn)};
    angle = (object.degrees - body.degrees) * kDegToRad;
  }
  std::vector<PlacedPart> placed = PlaceParts(collider->Outline(), offset, angle);
  if (record.host == hostKey && record.sensor == collider->isTrigger && SamePlacement(placed, record.placed)) return;

  DestroyFixtures(record);
  record.fixtures = CreateFixtures(*host.body, placed, collider->isTrigger, key);
  record.host = hostKey;
  record.placed = std::move(placed);
  record.sensor = collider->isTrigger;
  host.massDirty = true;
}

void PhysicsWorld::ReleaseUnusedStaticBodies() {
  std::unordered_set<Handle, HandleHash> used;
  for (auto& [key, c] : colliders_) used.insert(c.host);
  for (auto it = bodies_.begin(); it != bodies_.end();) {
    if (it->second.rigidbody.isNull() && !used.count(it->first)) {
      DestroyBody(it->first, it->second);
      it = bodies_.erase(it);
    } else {
      ++it;
    }
  }
}

void PhysicsWorld::ApplyMass(BodyRecord& record, const RigidbodyBase& rb) {
  record.massDirty = false;
  record.appliedMass = rb.mass;
  b2Body& body = *record.body;
  if (body.GetType() != b2_dynamicBody) return;
  const float mass = Finite(rb.mass) && rb.mass > 1e-4f ? rb.mass : 1e-4f;
  // Spread the mass over the fixtures so Box2D derives the inertia itself.
  float area = 0;
  for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
    b2MassData unit;
    f->GetShape()->ComputeMass(&unit, 1.0f);
    area += unit.mass;
  }
  if (area <= 0) {
    b2MassData data;
    data.mass = mass;
    data.center.SetZero();
    data.I = 0;
    body.SetMassData(&data);
    return;
  }
  for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) f->SetDensity(mass / area);
  body.ResetMassData();
}

void PhysicsWorld::SyncFreezeJoint(BodyRecord& record, const RigidbodyBase& rb) {
  using RC = RigidbodyConstraints;
  RC axes = rb.constraints & (RC::FreezePositionX | RC::FreezePositionY);
  if (record.body->GetType() != b2_dynamicBody) axes = RC::None;
  if (record.freezeJoint && (axes != record.jointAxes || record.teleported)) {
    world_->DestroyJoint(record.freezeJoint);
    record.freezeJoint = nullptr;
  }
  record.teleported = false;
  record.jointAxes = axes;
  if (axes == RC::None || record.freezeJoint) return;
  const b2Vec2 at = record.body->GetPosition();
  if (axes == (RC::FreezePositionX | RC::FreezePositionY)) {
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
  for (b2Fixture* f : it->second.fixtures) f->Refilter();
}

bool PhysicsWorld::IsIgnored(Handle a, Handle b) const { return contacts_->IsIgnored(a, b); }

}  // namespace engine

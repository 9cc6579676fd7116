// The fixed step: commands into Box2D, the simulation, poses back out.
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/physics/ContactDelivery.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/Time.h"

namespace engine {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
// Solver passes per step: more of them hold contacts and joints more firmly but cost time.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
b2Vec2 ToB2(Vector2 v) { return b2Vec2(v.x, v.y); }

// A kinematic body that stands still and only holds triggers takes no part
// in Box2D's solver: its contacts (all with dynamic bodies) are judged from
// the other side and it never joins an island. Box2D still solves it as an
// island of its own each step unless it sleeps, so it is put to sleep; with
// no velocity and no mass offset its pose comes out the same either way.
bool RestsAsTriggers(const b2Body& body) {
  if (body.GetType() != b2_kinematicBody || body.GetAngularVelocity() != 0) return false;
  const b2Vec2 v = body.GetLinearVelocity();
  if (v.x != 0 || v.y != 0) return false;
  for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
    if (!f->IsSensor()) return false;
  }
  return true;
}

// Counts the ancestors: a root has depth 0, its child 1.
int DepthOf(const GameObject& go) {
  int depth = 0;
  for (const Transform* t = go.transform.parent(); t; t = t->parent()) ++depth;
  return depth;
}
}  // namespace

// Runs one fixed step. Sync comes first because it creates the bodies that BeforeStep and
// AfterStep use without a check. Contacts are delivered last, once velocities and transforms hold
// the result and Box2D is no longer stepping.
void PhysicsWorld::Step() {
  Sync();
  const float dt = Time::fixedDeltaTime;
  for (auto& [key, record] : bodies_) {
    if (record.rigidbody.isNull()) continue;
    if (auto* rb = static_cast<RigidbodyBase*>(ObjectTable::Find(record.rigidbody))) BeforeStep(record, *rb, dt);
  }
  contacts_->BeginStep();
  world_->Step(dt, kVelocityIterations, kPositionIterations);
  for (auto& [key, record] : bodies_) {
    if (record.rigidbody.isNull()) continue;
    if (auto* rb = static_cast<RigidbodyBase*>(ObjectTable::Find(record.rigidbody))) AfterStep(record, *rb);
  }
  WriteBackPoses();
  DeliverContacts(contacts_->EndStep(*world_), *contacts_);
}

void PhysicsWorld::BeforeStep(BodyRecord& record, RigidbodyBase& rb, float dt) {
  b2Body& body = *record.body;
  if (rb.velocitySet_ && Finite(rb.velocity_)) body.SetLinearVelocity(ToB2(rb.velocity_));
  if (rb.angularVelocitySet_ && std::isfinite(rb.angularVelocity_)) body.SetAngularVelocity(rb.angularVelocity_);
  if (Finite(rb.force_)) body.ApplyForceToCenter(ToB2(rb.force_), true);
  if (Finite(rb.impulse_)) body.ApplyLinearImpulseToCenter(ToB2(rb.impulse_), true);
  rb.velocitySet_ = rb.angularVelocitySet_ = false;
  rb.force_ = rb.impulse_ = {};

  record.anchor = {body.GetPosition().x, body.GetPosition().y};
  record.anchorAngle = body.GetAngle();
  record.velocityBeforeMove.reset();
  record.spinBeforeTurn.reset();
  const RigidbodyConstraints frozen = rb.constraints;
  if (rb.moveTarget_ && Finite(*rb.moveTarget_)) {
    b2Vec2 target = ToB2(*rb.moveTarget_);
    if (HasAll(frozen, RigidbodyConstraints::FreezePositionX)) target.x = body.GetPosition().x;
    if (HasAll(frozen, RigidbodyConstraints::FreezePositionY)) target.y = body.GetPosition().y;
    const b2Vec2 path = target - body.GetPosition();
    if (path.Length() > b2_maxTranslation) {
      body.SetTransform(target, body.GetAngle());  // too far to sweep in one step
    } else {
      record.velocityBeforeMove = Vector2{body.GetLinearVelocity().x, body.GetLinearVelocity().y};
      body.SetLinearVelocity((1 / dt) * path);
    }
  }
  if (rb.turnTarget_ && std::isfinite(*rb.turnTarget_) && !HasAll(frozen, RigidbodyConstraints::FreezeRotationZ)) {
    const float turn = *rb.turnTarget_ * kDegToRad - body.GetAngle();
    if (std::fabs(turn) > b2_maxRotation) {
      body.SetTransform(body.GetPosition(), *rb.turnTarget_ * kDegToRad);
    } else {
      record.spinBeforeTurn = body.GetAngularVelocity();
      body.SetAngularVelocity(turn / dt);
    }
  }
  rb.moveTarget_.reset();
  rb.turnTarget_.reset();

  b2Vec2 v = body.GetLinearVelocity();
  if (HasAll(frozen, RigidbodyConstraints::FreezePositionX)) v.x = 0;
  if (HasAll(frozen, RigidbodyConstraints::FreezePositionY)) v.y = 0;
  body.SetLinearVelocity(v);
  if (HasAll(frozen, RigidbodyConstraints::FreezeRotationZ)) body.SetAngularVelocity(0);
  const bool rests = RestsAsTriggers(body);
  if (body.IsAwake() == rests) body.SetAwake(!rests);
}

// Restores the velocities a move or turn replaced, undoes drift on frozen axes, and copies the
// result to the component. Restoring comes first so that the freeze also clears frozen parts of
// the saved velocity.
void PhysicsWorld::AfterStep(BodyRecord& record, RigidbodyBase& rb) {
  b2Body& body = *record.body;
  if (record.velocityBeforeMove) body.SetLinearVelocity(ToB2(*record.velocityBeforeMove));
  if (record.spinBeforeTurn) body.SetAngularVelocity(*record.spinBeforeTurn);

  // Whatever pushed it, a frozen axis ends the step where it began.
  b2Vec2 p = body.GetPosition(), v = body.GetLinearVelocity();
  float angle = body.GetAngle(), spin = body.GetAngularVelocity();
  if (HasAll(rb.constraints, RigidbodyConstraints::FreezePositionX)) p.x = record.anchor.x, v.x = 0;
  if (HasAll(rb.constraints, RigidbodyConstraints::FreezePositionY)) p.y = record.anchor.y, v.y = 0;
  if (HasAll(rb.constraints, RigidbodyConstraints::FreezeRotationZ)) angle = record.anchorAngle, spin = 0;
  // Skipped when nothing differs, because SetTransform also updates the broad phase.
  if (p != body.GetPosition() || angle != body.GetAngle()) body.SetTransform(p, angle);
  body.SetLinearVelocity(v);
  body.SetAngularVelocity(spin);
  rb.velocity_ = {v.x, v.y};
  rb.angularVelocity_ = spin;
}

void PhysicsWorld::WriteBackPoses() {
  // Parents first: a child's world pose depends on its parent's.
  writeBack_.clear();
  for (auto& [key, record] : bodies_) {
    if (record.rigidbody.isNull()) continue;
    if (const auto* go = static_cast<GameObject*>(ObjectTable::Find(record.object))) {
      // The list's size before the push serves as a sequence number. It breaks ties because
      // std::sort does not keep equal elements in order: depths 2, 0, 0 come out as entries 1, 2,
      // 0.
      writeBack_.push_back({DepthOf(*go), writeBack_.size(), &record});
    }
  }
  std::sort(writeBack_.begin(), writeBack_.end(),
            [](const WriteBack& a, const WriteBack& b) { return a.depth != b.depth ? a.depth < b.depth : a.order < b.order; });
  for (const WriteBack& entry : writeBack_) {
    BodyRecord* record = entry.record;
    auto& go = *static_cast<GameObject*>(ObjectTable::Find(record->object));
    const b2Body& body = *record->body;
    // Position and angle are written only if the step changed them, so a resting body does not
    // touch its transform. The depth z is carried over, as Box2D knows nothing of it.
    if (body.GetPosition().x != record->anchor.x || body.GetPosition().y != record->anchor.y) {
      const float z = go.transform.position().z;
      go.transform.SetPosition({body.GetPosition().x, body.GetPosition().y, z});
    }
    if (body.GetAngle() != record->anchorAngle) {
      Vector3 e = go.transform.eulerAngles();
      e.z = body.GetAngle() / kDegToRad;
      go.transform.SetEulerAngles(e);
    }
    // Read back from the transform rather than taken from the body, since the conversion may
    // round. SyncPose would otherwise take the difference for a move made by the scene.
    record->written = PoseOf(go);
  }
}

}  // namespace engine

// Box2D times each phase of a step for b2World::GetProfile, reading the
// system clock a few times per island; the game never reads that profile,
// and the readings were a twelfth of a headless run. The library's own
// calls to its timer go through the dynamic linker, so these definitions,
// linked into the program, stand in for the library's: the profile reads
// zero.
b2Timer::b2Timer() = default;
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0; }

#pragma once
// A traffic car (tag "Enimey_Car_Empalance"). It drives down the road faster
// than the road scrolls, at a speed of its own drawn from its template's
// range. It keeps to its lane and reacts once to an obstacle or oil spot its
// sensors see ahead: it swerves into a free neighbouring lane, or, with both
// sides blocked, hands its speed to what is ahead. Visible cars that touch
// merge their speeds; a car that lands on an unseen one removes it.
//
// Scene data: MinSpeed, MaxSpeed (the range of its speed, MaxSpeed
// excluded), HittedObjects (three entries); optionally MoveDuration. The
// car's object carries a Rigidbody and a CapsuleCollider; its sensors are
// children two levels below it (OtherTracksAvilability) and its lane reader
// (WhichTrachTheCarIn) sits beside it.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody.h"
#include "run/RoadRider.h"
#include "platform/state/ProcessState.h"

class EnimyScript : public engine::Script<EnimyScript>, public RoadRider {
 public:
  // The constructor's range is inverted: a car without its template's range
  // always gets 10 (the engine's draw gives the lower end then).
  int MaxSpeed = 2;
  int MinSpeed = 10;
  engine::Ref<engine::Rigidbody> rigidbody;
  // The car's own speed, added to the road speed; drawn at creation.
  int speedcar = 0;
  // Once the car has entered the visible road.
  bool isVisible = false;
  // Entry i is true while the car is in the lane volume "Track<i+1>" (one-hot).
  std::vector<bool> CarInTrackesNumber = std::vector<bool>(5, false);
  // Sensors: 0 the neighbouring lane towards lane 1, 1 the car's own lane
  // ahead, 2 the neighbouring lane away from lane 1. Once set, an entry stays set.
  std::vector<bool> OtherTrackes = std::vector<bool>(3, false);
  std::vector<engine::Ref<engine::GameObject>> OtherTrackesTransform;
  // Duration of a swerve (s).
  float MoveDuration = 0.15f;
  // The lane volumes "Way1" to "Way5": their x positions are the swerve targets.
  std::vector<engine::Ref<engine::GameObject>> WayPathes;
  bool forOnce = true;
  // While true the car reacts to obstacles and oil.
  bool applyTwiiningForOnce = true;
  engine::Vector3 AddPosition;
  // The object each sensor saw last.
  std::vector<engine::Ref<engine::GameObject>> HittedObjects;
  // Set by the first reaction: a car reacts at most once.
  bool hitForOnce = false;

  // While true no traffic car updates its velocity.
  static inline bool& IsPasueEverything = RoadRider::TrafficPaused;
  // The car created last.
  static inline engine::Ref<EnimyScript> inst;

  void Awake() override;
  void Update() override;
  void OnCollisionEnter(engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;

  // What one of the car's sensors met: the car hears its parts' entries as
  // its own, since they belong to its body.
  void HearSensor(engine::Collider& other);
  // Starts the reaction to what is ahead after a moment (nothing calls it).
  void CollideWithSlipperyMaterial(engine::GameObject& object);
  // Three steps of 4 down, 0.2 s apart, then a standstill.
  engine::Routine SpeedSlowDown();
  engine::Routine ReactToWhatIsAhead(float delay);

  void StopOwnSpeed() override { speedcar = 0; }

 private:
  void MergeSpeedWith(EnimyScript& other, engine::Collider& otherCollider);
  // Lane 1 to 4 the car is in, or 0 (none, or lane 5).
  int ReactingLane() const;
  void Swerve(int lane);
  void HandOverSpeed(int lane);
 private:
  static inline const engine::StaticValues statics_{inst};
};

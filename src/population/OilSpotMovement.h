#pragma once
// The movement of road items. Coins, speed-ups, obstacles and oil spots
// ride with the road (they take the road's speed every frame); an item with
// any other tag moves down at its own OilSpeed. Items that overlap clear
// each other away by kind (see the table in the .cpp), and an item counts as
// seen once it enters the visible road.
//
// Scene data: OilSpeed (items that do not ride with the road). The item
// needs a rigid body (kinematic) for its trigger to meet other items.
#include "platform/routines/MonoBehaviour.h"
#include "run/RoadRider.h"

class OilSpotMovement : public engine::Script<OilSpotMovement>, public RoadRider {
 public:
  // Downward speed of an item that does not ride with the road.
  float OilSpeed = 0;
  // Downward speed of an item that rides with the road: the road's speed.
  float OilSpeed2 = 0;
  // Once the item has entered the visible road.
  bool isVisible = false;
  bool forOnce = true;
  bool forOnce2 = true;

  // While true no road item moves.
  static inline bool& IsPasueEverything = RoadRider::ItemsPaused;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // Three steps of 3 down on both speeds, 0.2 s apart, then a standstill.
  engine::Routine SpeedSlowDown();
  // After 0.7 s, one more obstacle from the obstacle spawner (nothing starts it).
  engine::Routine ReInstantiate();

  void StopOwnSpeed() override { OilSpeed = 0; }

 private:
  bool RidesWithTheRoad() const;
};

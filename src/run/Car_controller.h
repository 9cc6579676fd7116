#pragma once
// A keyboard mover: the horizontal axis slides the object between two x
// limits, and the arrow keys tilt it, easing back upright once released.
// A traffic car (2D collider) entering its trigger is removed.
//
// Scene data: poundary_MinX, poundary_MaxX, rotationSpeed; optionally speed
// and rotateAngel.
#include "platform/core/Math.h"
#include "platform/routines/MonoBehaviour.h"

class Car_controller : public engine::Script<Car_controller> {
 public:
  float speed = 2;
  float rotateAngel = 15;
  float rotationSpeed = 0;
  float poundary_MinX = 0;
  float poundary_MaxX = 0;

  Car_controller() {
    RegisterOperation("TiltBackFromRight", &Car_controller::TiltBackFromRight);
    RegisterOperation("TiltBackFromLeft", &Car_controller::TiltBackFromLeft);
  }

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // One step of easing back upright, repeated every 0.02 s after a release.
  void TiltBackFromRight();
  void TiltBackFromLeft();

 private:
  engine::Vector3 position_;
  engine::Vector3 eulerAngles_;
};

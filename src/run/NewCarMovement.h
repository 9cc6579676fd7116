#pragma once
// Steering of the player's car in the single-player run. The car glides into
// a random lane during the first seconds, then follows the finger sideways
// between the outermost lane markers, lifting a little while the finger is
// down. It never moves along the road: the road scrolls under it.
//
// Sits on the player's car (next to its Rigidbody). Scene data: MainCamera,
// CameraWayPoints, boundariesLains (the lane markers), rightPositionLane;
// optionally boundary and the durations and steps below. The touch is turned
// into world space with the camera tagged "MainCamera".
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "run/Boundary.h"
#include "platform/state/ProcessState.h"

class HitExample;

class NewCarMovement : public engine::Script<NewCarMovement> {
 public:
  float transitionSpeed = 0.8f;
  float newPos_x = 0;
  float newPos_y = 0;
  float movementStep = 10;
  float StartMovementDuration = 3;
  engine::Ref<engine::GameObject> MainCamera;
  std::vector<engine::Ref<engine::GameObject>> CameraWayPoints;
  // Input lock: while true the finger is ignored.
  bool isTouchingAfterGameOver = true;
  engine::Vector2 startTouchPosition;
  engine::Vector2 endTouchPosition;
  float dragSpeed = 3;
  engine::Vector3 dragOrigin;
  engine::Ref<HitExample> boundariesLains;
  Boundary boundary;
  float MoveToCameraBy = 0.5f;
  float MovingCameraSpeed = 0.5f;
  // Finger-to-car offset taken when the finger goes down.
  float deltaX = 0;
  float deltaY = 0;
  engine::Vector3 touchPosition;
  // Markers limiting the drag on the right and on the left (4 once the road has four lanes).
  int rightPositionLane = 0;
  int leftPositionLane = 3;
  // The car's resting height.
  float posY = 0;

  // How far a car lifts while a finger holds it, and how fast (s).
  static constexpr float kLift = 0.5f;
  static constexpr float kLiftDuration = 0.1f;

  static inline engine::Ref<NewCarMovement> inst;

  NewCarMovement() { RegisterOperation("TouchingAfterGameOver", &NewCarMovement::TouchingAfterGameOver); }

  void Awake() override;
  void Start() override;
  void Update() override;

  // Clears the input lock.
  void TouchingAfterGameOver() { isTouchingAfterGameOver = false; }

 private:
  void DragSteering();
 private:
  static inline const engine::StaticValues statics_{inst};
};

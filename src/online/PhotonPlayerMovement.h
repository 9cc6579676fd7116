#pragma once
// The race car (the networked "PlayerPlayerAvatar"). The local copy is
// steered by the left and right buttons at 0.8 x speed sideways, kept
// inside its bounds and tilted by its sideways speed; it takes damage from
// traffic, obstacles, oil spots and barrels, picks up energy and fuel cans
// (which refill the meter), repair kits (which take damage off), coins and
// speed-ups. The other phone's copy has no physics of its own: its
// collider is off and its body frozen, and the transform stream moves it.
//
// Scene data: ThisCarIsMine (shown on the local car only); optionally
// speed, tilt, boundary.
#include <string>

#include "online/BoundaryPhoton.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rooms/NetworkView.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/state/ProcessState.h"

class PhotonPlayerMovement : public engine::Script<PhotonPlayerMovement> {
 public:
  BoundaryPhoton boundary;
  engine::Ref<engine::NetworkView> PV;
  float speed = 5;
  float tilt = 3;
  engine::Ref<engine::GameObject> ThisCarIsMine;
  engine::Ref<engine::Rigidbody> rigidbody;

  static inline std::string Movement_Direction = "N";
  static inline bool IsDownR = false;
  static inline bool IsDownL = false;
  // The local car, for the steering buttons and the demo driver.
  static inline engine::Ref<PhotonPlayerMovement> local;

  void Start() override;
  void Update() override;
  void OnCollisionEnter(engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;

  void MoveRightDown();
  void MoveRightUp();
  void MoveLeftDown();
  void MoveLeftUp();
  // What every race start and leaving does to the steering.
  static void ResetSteering();

 private:
  void ApplyDirection();
  void RotateCar();
  void TakeDamage(int amount);
  void HitEffect();
  static inline const engine::StaticValues statics_{Movement_Direction, IsDownR, IsDownL, local};
};

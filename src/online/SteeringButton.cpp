/*
 * Passes a press or release on to the local car, looked up afresh at each event; while there is no
 * car, the touch does nothing.
 */
#include "online/SteeringButton.h"

#include "online/PhotonPlayerMovement.h"

void SteeringButton::OnPointerDown(const engine::PointerEventData&) {
  PhotonPlayerMovement* car = PhotonPlayerMovement::local.get();
  if (!car) return;
  right ? car->MoveRightDown() : car->MoveLeftDown();
}

void SteeringButton::OnPointerUp(const engine::PointerEventData&) {
  PhotonPlayerMovement* car = PhotonPlayerMovement::local.get();
  if (!car) return;
  right ? car->MoveRightUp() : car->MoveLeftUp();
}

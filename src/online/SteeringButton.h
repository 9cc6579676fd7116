#pragma once
// One of the race's two steering buttons: held, it steers the local car
// that way; let go, the car stops steering (also when the other button is
// still held, as on the phones the race was made for).
//
// Scene data: right (true for the right button).
#include "platform/routines/MonoBehaviour.h"
#include "platform/ui/PointerEvents.h"

class SteeringButton : public engine::Script<SteeringButton>,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler {
 public:
  bool right = true;

  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnPointerUp(const engine::PointerEventData& data) override;
};

#pragma once
// A countdown ring that runs down over EndTime seconds and refills, again
// and again.
//
// Scene data: EndTime (seconds, 10 by default), Image360 (a radial filled image).
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

class WaitingCircleScript : public engine::Script<WaitingCircleScript> {
 public:
  float StartTime = 0;
  float EndTime = 10;
  engine::Ref<engine::Image> Image360;

  void Start() override { StartTime = EndTime; }
  void Update() override;
};

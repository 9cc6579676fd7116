/*
 * Drains the ring by each frame's elapsed time.
 */
#include "menus/WaitingCircleScript.h"

#include "platform/time/Time.h"

using namespace engine;

void WaitingCircleScript::Update() {
  if (!Image360 || EndTime <= 0) return;
  if (StartTime > 0) {
    StartTime -= Time::deltaTime();
    Image360->SetFillAmount(StartTime / EndTime);
  }
  // With EndTime 10 the refill comes at 0.5 s left (0.5 / 10 = 0.05).
  if (Image360->fillAmount() <= 0.05f) StartTime = EndTime;
}

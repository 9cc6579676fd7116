#pragma once
// A traffic car's honk zone: each time the player's car enters it the car
// honks, flashes and pays the player 2 or 3 coins.
//
// Scene data: beepAnimation (the flash, hidden until a honk).
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"

class BeepCarCSound : public engine::Script<BeepCarCSound> {
 public:
  engine::Ref<engine::SpriteRenderer> beepAnimation;

  void OnEnable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  // Fades the flash out after `time` seconds (nothing calls it).
  engine::Routine WaitForXSeconds(float time);

 private:
  void FadeFlash();
};

#pragma once
// One player's car in a two-player run on one phone. Its clock counts the
// seconds of game time it has driven (its distance). A crash with a traffic
// car or an obstacle ends its drive: the car spins aside and fades, takes no
// finger and meets nothing more, and the race hears of it. The other car
// drives on.
//
// Sits on the car, next to its Rigidbody and collider. Scene data: player
// (1 or 2), steering, race, CrashSound (optional).
#include "platform/audio/AudioSource.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"

class SplitScreenSteering;
class TwoPlayerRace;

class TwoPlayerCar : public engine::Script<TwoPlayerCar> {
 public:
  int player = 1;
  engine::Ref<SplitScreenSteering> steering;
  engine::Ref<TwoPlayerRace> race;
  engine::Ref<engine::AudioSource> CrashSound;
  // Seconds of game time driven.
  float Timer = 0;
  bool isDriving = true;

  int distance() const { return static_cast<int>(Timer); }
  // The race is decided: the clock stops and the car is steered no more.
  void StopDriving();

  void FixedUpdate() override;
  void OnCollisionEnter(engine::Collision& collision) override;

 private:
  void Crash(engine::GameObject& other);
};

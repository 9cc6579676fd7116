#pragma once
// A particle effect simulated in engine code on game time, so a seeded run
// looks the same every time. While playing it emits emissionRate particles
// per second at its object's world position, each flying off at startSpeed
// in a random direction within spreadAngle degrees around the object's
// local up (+y rotated by its z angle), under gravity (world units/s^2, y
// down is negative), for startLifetime seconds. Particles stay in the world
// where they were born; they fade out over their life when fadeOut is set.
//
// The window backend draws particles() of live systems: each a square of
// `size` world units centred on `position` (or `sprite` at that size), in
// `color`, ordered with the other world renderers by sortingOrder.
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/render/Sprite.h"

namespace engine {

struct Particle {
  Vector3 position;  // world units
  Vector3 velocity;  // world units per second
  float age = 0;     // seconds
  float lifetime = 1;
  float size = 0.1f;
  Color startColor;  // colour at birth
  Color color;       // now: startColor with the fade applied
};

class ParticleSystem : public ScriptBase<ParticleSystem, Component> {
 public:
  float emissionRate = 10;   // particles per second
  int burstCount = 0;        // particles emitted at once by Play
  float startLifetime = 1;   // seconds
  float startSpeed = 1;      // world units per second
  float startSize = 0.1f;    // world units
  Color startColor = Color::white();
  float spreadAngle = 360;   // degrees, the full cone width
  float gravity = 0;
  bool fadeOut = true;
  bool looping = true;       // false: emission ends after duration seconds
  float duration = 1;
  bool playOnAwake = true;
  int maxParticles = 200;
  SpritePtr sprite;
  int sortingOrder = 0;

  void Play();
  // Stops emitting; live particles finish their life unless cleared.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  bool isPlaying() const { return playing_; }
  // Playing or still showing particles.
  bool isAlive() const { return playing_ || !particles_.empty(); }
  const std::vector<Particle>& particles() const { return particles_; }

  void Awake() override;
  void Update() override;

 private:
  void Emit(int count);
  bool playing_ = false;
  float playTime_ = 0;
  float emitDebt_ = 0;  // fraction of a particle owed to the next frame
  std::vector<Particle> particles_;
};

}  // namespace engine

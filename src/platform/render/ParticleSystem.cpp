/*
 * Runs the particles in a fixed order each frame: age and move the live ones, drop the expired,
 * then emit. New particles therefore first move on the following frame. Play's burst and the
 * steady rate both go through Emit, which enforces maxParticles.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Transform.h"
#include "platform/random/Random.h"
#include "platform/time/Time.h"

namespace engine {

void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  playing_ = true;
  playTime_ = 0;
  emitDebt_ = 0;
  Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
  const Vector3 origin = transform().position();
  // Angle 0 of cos and sin points along +x, so 90 degrees are added to start from local up.
  const float up = transform().eulerAngles().z + 90;
  // Particles over the cap are dropped, not owed to later frames.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    const float degrees = up + Random::Range(-spreadAngle / 2, spreadAngle / 2);
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    Particle p;
    p.position = origin;
    p.velocity = {std::cos(radians) * startSpeed, std::sin(radians) * startSpeed, 0};
    p.lifetime = startLifetime;
    p.size = startSize;
    p.startColor = p.color = startColor;
    particles_.push_back(p);
  }
}

void ParticleSystem::Update() {
  const float dt = Time::deltaTime();
  if (dt <= 0) return;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y += gravity * dt;
    p.position += p.velocity * dt;
    // Starting from the birth colour each frame keeps the fade from compounding.
    p.color = p.startColor;
    if (fadeOut && p.lifetime > 0) p.color.a *= Clamp01(1 - p.age / p.lifetime);
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_) return;
  playTime_ += dt;
  if (!looping && playTime_ >= duration) {
    playing_ = false;
    return;
  }
  // At rate 10 and 0.016 s frames the debt grows by 0.16; the seventh frame reaches 1.12, emits
  // one and keeps 0.12.
  emitDebt_ += emissionRate * dt;
  const int count = static_cast<int>(emitDebt_);
  emitDebt_ -= static_cast<float>(count);
  Emit(count);
}

}  // namespace engine

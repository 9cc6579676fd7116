/*
 * Runs one car's clock and ends its drive once, either by its own crash or when the race calls
 * StopDriving. Both ways clear isDriving, which freezes Timer and locks the steering. A crash then
 * starts the spin and fade, takes the car out of physics, and tells the race last, when the car's
 * final Timer is already fixed.
 */
#include "twoplayer/TwoPlayerCar.h"

#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "platform/tween/SpriteAndUITweens.h"
#include "platform/tween/TransformTweens.h"
#include "run/RunTags.h"
#include "run/SoundSwitches.h"
#include "twoplayer/SplitScreenSteering.h"
#include "twoplayer/TwoPlayerRace.h"

using namespace engine;

namespace {
constexpr float kSpinDuration = 1;
constexpr float kSpinAngle = 35;
constexpr float kWreckAlpha = 0.45f;

}  // namespace

void TwoPlayerCar::FixedUpdate() {
  if (isDriving) Timer += Time::deltaTime();
}

void TwoPlayerCar::StopDriving() {
  isDriving = false;
  if (steering) steering->Lock();
}

void TwoPlayerCar::OnCollisionEnter(Collision& collision) {
  GameObject& other = collision.gameObject();
  // The isDriving test lets a second contact, or one after the race has ended, pass without
  // another crash.
  if (isDriving && (other.CompareTag(run_tags::TrafficCar) || other.CompareTag(run_tags::Obstacles))) Crash(other);
}

void TwoPlayerCar::Crash(GameObject& other) {
  StopDriving();
  // Spin aside, away from what was hit, and fade out of the way of the
  // traffic that is still coming for the other player.
  const Vector3 at = transform().position();
  // A car at 1.0 hitting something at 0.4 gets +1: it slides to 1.6 and turns by -35 degrees.
  // Equal x counts as +1.
  const float away = at.x >= other.transform.position().x ? 1.0f : -1.0f;
  DOMove(transform(), {at.x + away * 0.6f, at.y - 1.5f, at.z}, kSpinDuration);
  DORotate(transform(), {0, 0, -away * kSpinAngle}, kSpinDuration);
  for (auto* picture : gameObject().GetComponentsInChildren<SpriteRenderer>()) DOFade(*picture, kWreckAlpha, kSpinDuration);
  if (auto* body = gameObject().GetComponent<RigidbodyBase>()) body->constraints = RigidbodyConstraints::FreezeAll;
  for (auto* collider : gameObject().GetComponents<Collider>()) collider->SetEnabled(false);
  Handheld::Vibrate();
  if (CrashSound && sound_switches::SoundIsOn()) CrashSound->Play();
  if (race) race->CarCrashed(*this);
}

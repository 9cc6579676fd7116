/*
 * Drives the local car from the steering buttons and turns what it touches into damage, repairs or
 * rewards. The buttons only record a direction in static state; Update turns it into a velocity,
 * then bounds and tilts the body. Collisions and triggers change shared counters and flags that
 * belong to the scene manager, the score keeper and the repair meter. A copy owned by the other
 * phone is switched off in Start, and the per-frame and contact handlers return early for it.
 */
#include "online/PhotonPlayerMovement.h"

#include <algorithm>
#include <exception>

#include "menus/CarGameObjectHolder.h"
#include "online/OnlineTags.h"
#include "online/Photon_SceneManager.h"
#include "online/Photon_ScoreManager.h"
#include "platform/app/Application.h"
#include "platform/log/Debug.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/time/Time.h"
#include "run/CarRepareometer.h"
#include "run/RunTags.h"

using namespace engine;

namespace {
constexpr float kSideways = 0.8f;
constexpr Vector3 kTrafficPush{600, -3000, 0};
constexpr float kWreckDelay = 1;
constexpr float kSpeedUpScale = 1.5f;
}  // namespace

void PhotonPlayerMovement::Start() {
  PV = gameObject().GetComponent<NetworkView>();
  rigidbody = gameObject().GetComponent<Rigidbody>();
  if (PV && !PV->isMine()) {
    for (Collider* collider : gameObject().GetComponents<Collider>()) collider->SetEnabled(false);
    rigidbody->isKinematic = true;
    rigidbody->constraints = RigidbodyConstraints::FreezeAll;
    // PhotonPlayerController::Update searches for this tag to find the opponent's car, so without
    // it the car would never be dressed.
    gameObject().SetTag(online_tags::PhotonPlayer);
    if (ThisCarIsMine) ThisCarIsMine->SetActive(false);
    return;
  }
  local = this;
  if (ThisCarIsMine) ThisCarIsMine->SetActive(true);
  ApplyDirection();
}

// The steering state is static and outlives the car, so a direction still held when a race ends
// would otherwise steer the next car.
void PhotonPlayerMovement::ResetSteering() {
  Movement_Direction.assign(1, 'N');
  IsDownR = false;
  IsDownL = false;
}

void PhotonPlayerMovement::Update() {
  if (!PV || !PV->isMine()) return;
  ApplyDirection();
  RotateCar();
}

// Sets the velocity outright instead of adding to it, so the car stops at once on 'N'. With speed
// 5, 'L' gives -4 and 'R' gives 4 along x.
void PhotonPlayerMovement::ApplyDirection() {
  if (Movement_Direction == "L") {
    rigidbody->SetVelocity({-kSideways * speed, 0, 0});
  } else if (Movement_Direction == "R") {
    rigidbody->SetVelocity({kSideways * speed, 0, 0});
  } else {
    rigidbody->SetVelocity({0, 0, 0});
  }
}

// Runs after ApplyDirection because the tilt comes from the velocity just set: 4 to the right with
// tilt 3 turns the car to -12 about z. Clamping also holds z at 0.
void PhotonPlayerMovement::RotateCar() {
  const Vector3 at = rigidbody->position();
  rigidbody->SetPosition({std::clamp(at.x, boundary.Photon_xMin, boundary.Photon_xMax),
                          std::clamp(at.y, boundary.Photon_yMin, boundary.Photon_yMax), 0});
  rigidbody->SetRotation({0, 0, -rigidbody->velocity().x * tilt});
}

// The latest press wins: pressing right while left is held replaces the direction.
void PhotonPlayerMovement::MoveRightDown() {
  IsDownR = true;
  Movement_Direction.assign(1, 'R');
}
void PhotonPlayerMovement::MoveRightUp() {
  IsDownR = false;
  Movement_Direction.assign(1, 'N');
}
void PhotonPlayerMovement::MoveLeftDown() {
  IsDownL = true;
  Movement_Direction.assign(1, 'L');
}
void PhotonPlayerMovement::MoveLeftUp() {
  IsDownL = false;
  Movement_Direction.assign(1, 'N');
}

// The damage total is raised even when there is no dial to show it; the dial is only turned to
// match, on a scale from 100 to 0.
void PhotonPlayerMovement::TakeDamage(int amount) {
  HitEffect();
  CarGameObjectHolder::CarReparePersantage += static_cast<float>(amount);
  if (CarRepareometer::carRepareometer) {
    CarRepareometer::ChangeCarRepareometerAngle(CarGameObjectHolder::CarReparePersantage, 100, 0);
  }
}

// The car's own pose is the steering's each frame, so a hit shakes the phone.
void PhotonPlayerMovement::HitEffect() { Handheld::Vibrate(); }

void PhotonPlayerMovement::OnCollisionEnter(Collision& collision) {
  if (!PV || !PV->isMine()) return;
  GameObject& other = collision.gameObject();
  if (other.CompareTag(run_tags::TrafficCar)) {
    // A car whose body is not a Rigidbody gets no push, but the damage and the removal still
    // follow.
    if (auto* body = dynamic_cast<Rigidbody*>(collision.rigidbody)) body->AddForce(kTrafficPush);
    // Integer division: a tolerance of 10 costs 5, and 5 would cost 2.
    TakeDamage(Photon_SceneManager::DamageTolerance_WithOtherCars / 2);
    Destroy(other, kWreckDelay);
  } else if (other.CompareTag(run_tags::Obstacles)) {
    TakeDamage(Photon_SceneManager::OilViscosity_WithOtherCars);
    Destroy(other, kWreckDelay);
  }
}

void PhotonPlayerMovement::OnTriggerEnter(Collider& collider) {
  if (!PV || !PV->isMine()) return;
  try {
    GameObject& item = collider.gameObject();
    // An oil spot stays on the road after the hit, unlike the other items here, which are
    // destroyed on contact.
    if (item.CompareTag(run_tags::OilSpot)) {
      TakeDamage(Photon_SceneManager::OilViscosity_WithOtherCars);
    } else if (item.CompareTag(run_tags::BarrelCan)) {
      TakeDamage(Photon_SceneManager::OilViscosity_WithOtherCars);
      Destroy(item);
    } else if (item.CompareTag(run_tags::GasCan)) {
      // Only raises a flag; the energy meter is not touched here.
      Photon_SceneManager::AddFuleCanReword = true;
      Destroy(item);
    } else if (item.CompareTag(online_tags::RepairKit)) {
      // Stops at zero, so a repair of 10 on damage of 4 leaves 0 and no credit against later hits.
      CarGameObjectHolder::CarReparePersantage =
          std::max(0.0f, CarGameObjectHolder::CarReparePersantage - static_cast<float>(Photon_SceneManager::CarFix_WithOtherCars));
      if (CarRepareometer::carRepareometer) {
        CarRepareometer::ChangeCarRepareometerAngle(CarGameObjectHolder::CarReparePersantage, 100, 0);
      }
      Destroy(item);
    } else if (item.CompareTag(run_tags::CollectedCoin)) {
      Photon_ScoreManager::CoinCollectedCounter += 1;  // the score keeper counts money by distance
      Destroy(item);
    } else if (item.CompareTag(run_tags::SpeedUpPowerUps)) {
      Time::timeScale = kSpeedUpScale;
      Destroy(item);
    }
  } catch (const std::exception& e) {
    // An exception ends this one contact and is logged; whatever the item had already changed
    // stays changed.
    Debug::LogError(std::string("OnTriggerEnter :") + e.what());
  }
}

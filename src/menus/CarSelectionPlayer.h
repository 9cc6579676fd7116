#pragma once
// Dresses the player's vehicle in a single-player run from the garage's
// selection, before its first frame: the vehicle's picture and scale, its
// shadow, the rider (cars 0 to 4) or the driver behind the windscreen
// (cars 5 to 8) of the selected driver, a box collider fitted to the
// picture in place of the car's own (on its layer), and the smoke points. A stored car outside the catalogue drives
// the free car 9 (logged); the stored abilities are made those of the car
// driven, so the run never drives another car's abilities.
//
// Scene data: one scale, picture and pair of smoke points per car, the
// renderers, the driver's object, the car, the collider trims (the defaults
// are the construction values; trims are in the picture's own units).
// Rider and driver pictures are the resources "Sprites/_<driver>/Rider-<n>"
// (bikes, n = car + 1) and "Sprites/_<driver>/Driver-<n>" (n = car - 4),
// read at the vehicle pictures' pixels per unit.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/Colliders3D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/state/ProcessState.h"

class CarSelectionPlayer : public engine::Script<CarSelectionPlayer> {
 public:
  std::vector<engine::Vector3> Scale_Vehicle;
  std::vector<engine::SpritePtr> CarPlayerSprites;
  engine::Ref<engine::SpriteRenderer> CarSpriteRenderer, ShadowSprite;
  engine::Ref<engine::GameObject> DriverSprite, car;
  float ColliderZScale = 2;
  float Change_CarsBoxCollider_X_3_4_16 = 1.75f;
  float Change_CarsBoxCollider_X_8_13 = 1.37f;
  float Change_CarsBoxCollider_X_14 = 3.4f;
  float Change_CarsBoxCollider_X_15 = 3.95f;
  std::vector<engine::Vector3> HitsPositionsRight, HitsPositionsLeft;
  engine::Ref<engine::GameObject> SmokeObjectHitRight, SmokeObjectHitLeft;

  static inline int PlayerSelectedCar = 0;
  static inline int PlayerSelectedDriver = 0;

  // Before the other components' first frame (the run's car reads the
  // abilities when it starts): the selection is read and checked here.
  void Awake() override;
  void Start() override;

  void SelectRider(int CarIndex, int driverType);
  void ResizeSelectidCar(int index);
  void ResizeBoxColliderForCars(engine::BoxCollider& collider);
  void smokeHitsPositions();

 private:
  static inline const engine::StaticValues statics_{PlayerSelectedCar, PlayerSelectedDriver};
};

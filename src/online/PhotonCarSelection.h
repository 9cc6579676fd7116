#pragma once
// Dresses the race cars: the local car (tagged "Player") from the stored
// car and driver, the opponent's from what its phone sent. A car gets its
// picture, its size, a collider fitted to its picture and, for the cars
// that show one (0 to 8), its driver's picture.
//
// Scene data: CarPlayerSprites (19 pictures), Scale_Vehicle (19 scales),
// DriverSprites (8 pictures); optionally car (found by its tag otherwise)
// and the collider reductions. A car's driver picture is its child
// "Driver".
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/state/ProcessState.h"

class PhotonCarSelection : public engine::Script<PhotonCarSelection> {
 public:
  std::vector<engine::SpritePtr> CarPlayerSprites;
  std::vector<engine::Vector3> Scale_Vehicle;
  std::vector<engine::SpritePtr> DriverSprites;
  engine::Ref<engine::GameObject> car;
  float Change_CarsBoxCollider_X_3_4_16 = 1.75f;
  float Change_CarsBoxCollider_X_8_13 = 1.37f;
  float Change_CarsBoxCollider_X_14 = 3.4f;
  float Change_CarsBoxCollider_X_15 = 3.95f;
  float ColliderZScale = 2;

  static inline engine::Ref<PhotonCarSelection> inst;
  static inline int PlayerSelectedCar = 0;
  static inline int PlayerSelectedDriver = 0;

  void Start() override;
  void Update() override;

  // Picture and size of car `x` on `target` (the picture only outside 0 to 18).
  void ResizeSelectidCar2(engine::GameObject& target, int x);
  // The driver picture of `target`: shown for cars 0 to 8 only.
  void SelectRider(engine::GameObject& target, int carIndex, int driverIndex);

 private:
  void DressLocalCar();
  void FitCollider(engine::GameObject& target, int x);
  static inline const engine::StaticValues statics_{inst, PlayerSelectedCar, PlayerSelectedDriver};
};

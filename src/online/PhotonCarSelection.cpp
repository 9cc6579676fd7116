/*
 * Turns a car number and a driver number into what is seen and hit on the road. Start reads the
 * player's stored choice, and Update keeps looking for the local car until it finds one and
 * dresses it. The two public steps take any target, so the opponent's car can go through the same
 * code.
 */
#include "online/PhotonCarSelection.h"

#include <algorithm>
#include <string>

#include "platform/log/Debug.h"
#include "platform/physics/Colliders3D.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/SpriteRenderer.h"
#include "prefs/Keys.h"
#include "run/RunTags.h"

using namespace engine;
namespace keys = prefs::keys;

namespace {
constexpr int kCars = 19;
constexpr int kCarsWithDriver = 9;  // 0 to 4 show a rider, 5 to 8 a driver

bool IsCar(int x) { return x >= 0 && x < kCars; }
}  // namespace

void PhotonCarSelection::Start() {
  if (!inst) inst = this;
  PlayerSelectedCar = PlayerPrefs::GetInt(keys::SelectedCarIS, keys::kDefaultCar);
  PlayerSelectedDriver = PlayerPrefs::GetInt(keys::DriverSelectedIS, 0);
  if (car) DressLocalCar();
}

void PhotonCarSelection::Update() {
  if (!inst) inst = this;
  if (car) return;
  // The local car may be created after this script has started, so the search by tag is repeated
  // each frame until it succeeds.
  car = GameObject::FindWithTag(run_tags::Player);
  if (car) DressLocalCar();
}

void PhotonCarSelection::DressLocalCar() {
  ResizeSelectidCar2(*car, PlayerSelectedCar);
  SelectRider(*car, PlayerSelectedCar, PlayerSelectedDriver);
}

// A number outside 0 to 18 gets the default car's picture and leaves the target's scale and
// collider as they were. The sprite must be set before FitCollider, which measures it.
void PhotonCarSelection::ResizeSelectidCar2(GameObject& target, int x) {
  Debug::Log("************* ResizeSelectidCar" + std::to_string(x));
  if (IsCar(x) && static_cast<size_t>(x) < Scale_Vehicle.size()) target.transform.localScale = Scale_Vehicle[x];
  const int picture = IsCar(x) ? x : keys::kDefaultCar;
  if (auto* renderer = target.GetComponent<SpriteRenderer>(); renderer && static_cast<size_t>(picture) < CarPlayerSprites.size()) {
    renderer->sprite = CarPlayerSprites[picture];
  }
  FitCollider(target, x);
}

void PhotonCarSelection::FitCollider(GameObject& target, int x) {
  auto* box = target.GetComponent<BoxCollider>();
  auto* renderer = target.GetComponent<SpriteRenderer>();
  if (!box || !renderer || !renderer->sprite || !IsCar(x)) return;
  // The picture's own size (the object's scale applies on top of it), less
  // the margins of the lean cars (world units).
  const Vector2 size = renderer->sprite->worldSize();
  float reduce = 0;
  if (x == 3 || x == 4 || x == 16) reduce = Change_CarsBoxCollider_X_3_4_16;
  if (x == 8 || x == 13) reduce = Change_CarsBoxCollider_X_8_13;
  if (x == 14) reduce = Change_CarsBoxCollider_X_14;
  if (x == 15) reduce = Change_CarsBoxCollider_X_15;
  // The width never falls below 0.3. With the default reductions, car 14 with a picture 5 units
  // wide gets 5 - 3.4 = 1.6, while a picture 3.5 units wide would leave 0.1 and is raised to 0.3.
  box->size = {std::max(0.3f, size.x - reduce), size.y, ColliderZScale};
}

void PhotonCarSelection::SelectRider(GameObject& target, int carIndex, int driverIndex) {
  Transform* driver = target.transform.Find("Driver");
  if (!driver) return;
  // A car from 9 up, or a driver number without a picture, hides the child, so a rider from an
  // earlier dressing does not stay on.
  const bool shown = carIndex >= 0 && carIndex < kCarsWithDriver && driverIndex >= 0 &&
                     static_cast<size_t>(driverIndex) < DriverSprites.size();
  driver->gameObject().SetActive(shown);
  if (shown) {
    if (auto* renderer = driver->gameObject().GetComponent<SpriteRenderer>()) renderer->sprite = DriverSprites[driverIndex];
  }
}

/*
 * Turns the stored car and driver selection into what the run shows and collides with. Awake reads
 * the selection into the static fields, replaces an unknown car and brings the stored abilities
 * into line. Start then uses those fields to seat the rider, set scale and pictures, replace the
 * collider and place the smoke. The per-car lists are indexed by car number, and CarPlayerSprites
 * needs an entry for every car that can be driven, because it is read with at(), which throws when
 * the index is out of range.
 */
#include "menus/CarSelectionPlayer.h"

#include <string>

#include "menus/CarCatalogue.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "prefs/Keys.h"

using namespace engine;
namespace keys = prefs::keys;

namespace {

// Position and scale are local to the driver object's parent. The part and number form the end of
// the picture's resource path.
struct Seat {
  Vector3 position;
  bool scaled = false;
  Vector3 scale;
  const char* part;
  int number;
};

// Where the rider or driver sits on cars 0 to 8, by driver.
Seat SeatOf(int car, int driver) {
  // Fills the scale of seats with scaled = false; it is not applied, so the object keeps the scale
  // it has in the scene.
  const Vector3 keep{};
  const float big = 1.17f;
  switch (car) {
    case 0: return {{0, 0, 0}, false, keep, "/Rider-", 1};
    case 1: return {{0, driver == 4 ? -0.35f : 0.3f, 0}, false, keep, "/Rider-", 2};
    // Driver 5 sits at 0.5, driver 3 at 0.55 and the others at 0.85.
    case 2: return {{0, driver == 5 ? 0.5f : driver == 3 ? 0.55f : 0.85f, 0}, false, keep, "/Rider-", 3};
    case 3: return {{0, 0, 0}, true, {0.6f, 0.6f, 0.6f}, "/Rider-", 4};
    case 4: return {{0, driver == 5 ? 0.8f : 0.5f, 0}, true, {0.8f, 0.8f, 0.8f}, "/Rider-", 5};
    case 5: return {{0, driver == 1 ? -1.3f : -1.0f, 0}, true, {big, big, big}, "/Driver-", 1};
    case 6: return {{0, driver == 1 ? -1.5f : -1.2f, 0}, true, {big, big, big}, "/Driver-", 2};
    case 7: return {driver == 1 ? Vector3{0.64f, -1, 0} : Vector3{0.55f, -0.7f, 0}, true, {big, big, big}, "/Driver-", 3};
    // Reached for car 8, since SelectRider returns early from car 9 on.
    default: return {{0, driver == 1 ? -1.5f : -1.0f, 0}, true, {big, big, big}, "/Driver-", 4};
  }
}

// The same picture counted in other pixels per unit.
SpritePtr AtPixelsPerUnit(const SpritePtr& picture, float pixelsPerUnit) {
  if (!picture) return picture;
  // Works on a copy, so other users of the same sprite keep their own pixels per unit.
  auto copy = std::make_shared<Sprite>(*picture);
  copy->pixelsPerUnit = pixelsPerUnit;
  return copy;
}

}  // namespace

void CarSelectionPlayer::Awake() {
  PlayerSelectedDriver = PlayerPrefs::GetInt(keys::DriverSelectedIS, store::kFreeDriver);
  PlayerSelectedCar = PlayerPrefs::GetInt(keys::SelectedCarIS, store::kFreeCar);
  // Must come before the abilities are read: AbilitiesOf returns nothing for an unknown car, and
  // its result is dereferenced below without a test.
  if (!store::IsCar(PlayerSelectedCar)) {
    Debug::LogError("CarSelectionPlayer: stored car " + std::to_string(PlayerSelectedCar) +
                    " is not in the garage; driving car " + std::to_string(store::kFreeCar));
    PlayerSelectedCar = store::kFreeCar;
    PlayerPrefs::SetInt(keys::SelectedCarIS, PlayerSelectedCar);
  }
  const store::CarAbilities abilities = *store::AbilitiesOf(PlayerSelectedCar);
  // Writes only when a value differs, which spares a commit on most starts with an unchanged car.
  if (store::StoredAbilities() != abilities) store::StoreAbilities(abilities);
}

void CarSelectionPlayer::Start() {
  SelectRider(PlayerSelectedCar, PlayerSelectedDriver);
  ResizeSelectidCar(PlayerSelectedCar);
  if (car) {
    BoxCollider* old = car->GetComponent<BoxCollider>();
    // The layer is taken before the old collider is destroyed and given to the new one, so the car
    // keeps its collision layer.
    const int layer = old ? old->layer : 0;
    if (old) Destroy(old);
    BoxCollider* fitted = car->AddComponent<BoxCollider>();
    fitted->layer = layer;
    const SpritePtr& picture = CarPlayerSprites.at(static_cast<size_t>(PlayerSelectedCar));
    // Starts from the full picture size, which the next call trims. Without a picture the
    // collider's default size is trimmed instead.
    if (picture) fitted->size = {picture->worldSize().x, picture->worldSize().y, 1};
    ResizeBoxColliderForCars(*fitted);
  }
  smokeHitsPositions();
}

void CarSelectionPlayer::SelectRider(int CarIndex, int driverType) {
  if (CarIndex >= store::kFirstCarWithoutDriver) {
    if (DriverSprite) DriverSprite->SetActive(false);
    return;
  }
  if (CarIndex < 0 || !DriverSprite) return;
  const Seat seat = SeatOf(CarIndex, driverType);
  DriverSprite->transform.localPosition = seat.position;
  if (seat.scaled) DriverSprite->transform.localScale = seat.scale;
  // Car 6 with driver 2 gives "Sprites/_2/Driver-2".
  const std::string path = "Sprites/_" + std::to_string(driverType) + seat.part + std::to_string(seat.number);
  const SpritePtr& vehicle = CarPlayerSprites.at(static_cast<size_t>(CarIndex));
  SpritePtr picture = Sprite::FromResources(path);
  if (vehicle) picture = AtPixelsPerUnit(picture, vehicle->pixelsPerUnit);
  if (auto* renderer = DriverSprite->GetComponent<SpriteRenderer>()) renderer->sprite = picture;
}

void CarSelectionPlayer::ResizeSelectidCar(int index) {
  // A car beyond the end of Scale_Vehicle keeps its scene scale.
  if (store::IsCar(index) && car && static_cast<size_t>(index) < Scale_Vehicle.size()) {
    car->transform.localScale = Scale_Vehicle[static_cast<size_t>(index)];
  }
  const SpritePtr& picture = CarPlayerSprites.at(static_cast<size_t>(PlayerSelectedCar));
  if (CarSpriteRenderer) CarSpriteRenderer->sprite = picture;
  if (ShadowSprite) ShadowSprite->sprite = picture;
}

// Trims in two steps: a general cut by car group, then an extra cut in width for some cars. Car 4
// loses 1 in both directions, then 1.75 more in x, so a picture of 8 x 5 gives a box of 5.25 x 4.
// Car 14 loses 1.2 + 3.4 = 4.6 in x and 0.5 in y. Cars 7 and 17 keep the full picture size. The
// cuts add to the current size, so a second call on the same collider would trim it again.
void CarSelectionPlayer::ResizeBoxColliderForCars(BoxCollider& collider) {
  const int c = PlayerSelectedCar;
  if (!store::IsCar(c)) return;
  float x = collider.size.x, y = collider.size.y;
  if (c <= 2) {
    x -= 1.5f, y -= 1;
  } else if (c == 10) {
    x -= 1, y -= 2;
  } else if (c >= 13 && c <= 16) {
    x -= 1.2f, y -= 0.5f;
  } else if (c != 3 && c != 7 && c != 17) {
    x -= 1, y -= 1;
  }
  if (c == 3 || c == 4 || c == 16) x -= Change_CarsBoxCollider_X_3_4_16;
  if (c == 8 || c == 13) x -= Change_CarsBoxCollider_X_8_13;
  if (c == 14) x -= Change_CarsBoxCollider_X_14;
  if (c == 15) x -= Change_CarsBoxCollider_X_15;
  collider.size = {x, y, ColliderZScale};
}

void CarSelectionPlayer::smokeHitsPositions() {
  const int c = PlayerSelectedCar;
  // With no entry for the index the smoke stays where the scene put it.
  auto place = [](const Ref<GameObject>& smoke, const std::vector<Vector3>& at, int index) {
    if (smoke && index >= 0 && static_cast<size_t>(index) < at.size()) {
      smoke->transform.localPosition = at[static_cast<size_t>(index)];
    }
  };
  // Cars 0 to 3 use one smoke point and share entry 0 of the right-hand list; from car 4 on both
  // sides use the car's own entry.
  if (c < 4) {
    if (SmokeObjectHitLeft) SmokeObjectHitLeft->SetActive(false);
    place(SmokeObjectHitRight, HitsPositionsRight, 0);
  } else if (c <= 18) {
    if (SmokeObjectHitLeft) SmokeObjectHitLeft->SetActive(true);
    place(SmokeObjectHitRight, HitsPositionsRight, c);
    place(SmokeObjectHitLeft, HitsPositionsLeft, c);
  }
}

// The run's car as the garage's selection: CarSelectionPlayer and what it
// dresses (the picture, the shadow, the rider or driver, the smoke points).
// The vehicle pictures are counted kDressedCarScale less per unit and the
// car is scaled by it, so the car looks as on the road while the collider
// trims are measured in the picture's own, larger units.
#include <memory>
#include <string>

#include "menus/CarCatalogue.h"
#include "menus/CarSelectionPlayer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/physics/Colliders3D.h"
#include "scenes/kit/SceneKit.h"
#include "scenes/newgameplay/RunLayers.h"
#include "scenes/newgameplay/RunSceneParts.h"

namespace scenes::run_parts {

using namespace engine;

namespace {

constexpr float kUnits = 1 / kDressedCarScale;

SpritePtr VehiclePicture(int car) {
  SpritePtr road = Sprite::Load(kit::SpritePath("vehicles", "player_car_" + std::to_string(car)));
  if (!road) return road;
  auto picture = std::make_shared<Sprite>(*road);
  picture->pixelsPerUnit = road->pixelsPerUnit * kDressedCarScale;
  return picture;
}

GameObject* Smoke(const std::string& name, GameObject& car) {
  GameObject* go = GameObject::Create(name, &car.transform);
  auto* smoke = go->AddComponent<ParticleSystem>();
  smoke->sprite = Sprite::Load(kit::SpritePath("effects", "spark"));
  smoke->startColor = {0.75f, 0.77f, 0.8f, 0.45f};
  smoke->emissionRate = 6;
  smoke->startLifetime = 0.5f;
  smoke->startSpeed = 0.6f;
  smoke->startSize = 0.18f;
  smoke->looping = true;
  smoke->sortingOrder = kCarOrder - 2;
  return go;
}

// Trims that fit our pictures (the construction values fit wider ones).
void FitCollidersToOurArt(CarSelectionPlayer& dress) {
  dress.Change_CarsBoxCollider_X_3_4_16 = 0.6f;
  dress.Change_CarsBoxCollider_X_8_13 = 0.4f;
  dress.Change_CarsBoxCollider_X_14 = 0.4f;
  dress.Change_CarsBoxCollider_X_15 = 0.4f;
}

}  // namespace

GameObject* SelectedPlayerCar(const std::string& name, Vector3 at) {
  GameObject* car = CarFrame(name, "", at, {0.12f * kUnits, -0.14f * kUnits, 0.1f});
  // Replaced by one fitted to the picture, on the same layer.
  car->AddComponent<BoxCollider>()->layer = run_layers::PlayerCar;  // reads the "Way<n>" lane volumes
  GameObject* driver = kit::SpriteObject("DriverSprite", &car->transform, "", {}, Vector3::one(), kCarOrder + 1);
  auto* dress = car->AddComponent<CarSelectionPlayer>();
  dress->car = car;
  dress->CarSpriteRenderer = car->GetComponent<SpriteRenderer>();
  dress->ShadowSprite = car->transform.GetChild(0).gameObject().GetComponent<SpriteRenderer>();
  dress->DriverSprite = driver;
  dress->SmokeObjectHitRight = Smoke("SmokeHitRight", *car);
  dress->SmokeObjectHitLeft = Smoke("SmokeHitLeft", *car);
  FitCollidersToOurArt(*dress);
  for (int i = 0; i < store::kCarCount; ++i) {
    const SpritePtr picture = VehiclePicture(i);
    dress->CarPlayerSprites.push_back(picture);
    dress->Scale_Vehicle.push_back({kDressedCarScale, kDressedCarScale, 1});
    const Vector2 half = picture ? picture->worldSize() * 0.5f : Vector2{};
    // The exhausts at the back: one for a bike, a pair for a car.
    const float inset = i < store::kFirstCarWithDriver ? 0.45f : 0.6f;
    dress->HitsPositionsRight.push_back({half.x * inset, -half.y - 0.2f * kUnits, 0});
    dress->HitsPositionsLeft.push_back({-half.x * inset, -half.y - 0.2f * kUnits, 0});
  }
  return car;
}

}  // namespace scenes::run_parts

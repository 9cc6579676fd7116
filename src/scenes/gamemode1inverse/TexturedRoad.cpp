// The textured road: one surface quad whose picture streams (the surface
// tiles vertically), five materials for surfaces 0 to 4, a drop shadow that
// takes over the surface's material, and four gates, one per later surface,
// that ride down the road once shown and hand the new surface over when
// they pass the car. Beside it the roadside strip, copies of one picture
// that ride down at the same pace and are moved over to the top as they
// leave the screen. The road's mover has no pieces: it keeps the pace the
// surface streams at, so that traffic and items ride with the surface.
#include "scenes/gamemode1inverse/TexturedRoad.h"

#include <string>

#include "platform/physics/Colliders2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "population/OilSpotMovement.h"
#include "run/BackgroundBoolingManager.h"
#include "run/BackgroundShadowParent.h"
#include "run/Background_Road.h"
#include "run/RunTags.h"
#include "run/TestMovement.h"
#include "run/TransitionRoadMovement.h"
#include "scenes/kit/SceneKit.h"
#include "scenes/newgameplay/RunLayout.h"

namespace scenes::textured_road {

using namespace engine;
namespace layout = run_layout;

namespace {

constexpr int kSurfaces = 5;
constexpr int kStripOrder = -120;
constexpr int kShadowOrder = -110;
constexpr int kSurfaceOrder = -100;
// The gates span the road overhead: the cars drive under them.
constexpr int kGateOrder = 25;
constexpr Vector3 kShadowOffset{0.3f, -0.3f, 0.5f};
constexpr float kShadowAlpha = 0.4f;
// Gates appear above the screen and are hidden once below it.
constexpr float kGateStartY = layout::kSpawnY + 2;
constexpr float kGateEndY = -14;
constexpr Vector2 kGateTrigger{9, 0.6f};

std::string SurfacePath(int n) { return "sprites/road/surfaces/surface_" + std::to_string(n) + ".svg"; }
std::string GatePath(int n) { return "sprites/road/surfaces/gate_" + std::to_string(n) + ".svg"; }
const char* kRoadside = "sprites/scenery/roadside.svg";

Material SurfaceMaterial(int n) {
  Material material;
  material.mainTexture = Sprite::Load(SurfacePath(n));
  return material;
}

// The gate that brings `surface`: hidden until the road shows it, then it
// rides down at the road's pace; its trigger tells the car's SwitchRoad.
GameObject* Gate(int surface, float pace, GameObject& end) {
  GameObject* gate = kit::SpriteObject("SurfaceGate" + std::to_string(surface), nullptr, GatePath(surface),
                                       {0, kGateStartY, 0}, Vector3::one() * layout::kRoadScale, kGateOrder);
  gate->SetTag(run_tags::SwitchRoad);
  auto* trigger = gate->AddComponent<BoxCollider2D>();
  trigger->size = kGateTrigger * (1 / layout::kRoadScale);
  trigger->isTrigger = true;
  auto* ride = gate->AddComponent<TransitionRoadMovement>();
  ride->Background1 = {gate};
  ride->movementSpeed = pace;
  ride->Target1_Background1 = &end;
  ride->roads = {true};
  gate->SetActive(false);
  return gate;
}

// The roadside strip rides down under a mover of its own; the manager on the
// camera keeps its copies covering the screen.
void BuildRoadside(Camera& camera, float pace) {
  GameObject* ride = GameObject::Create("RoadsideRide");
  ride->AddComponent<OilSpotMovement>()->OilSpeed = pace;
  GameObject* strip = kit::SpriteObject("Roadside", &ride->transform, kRoadside, {0, 0, 2}, Vector3::one(), kStripOrder);
  auto* manager = camera.gameObject().AddComponent<BackgroundBoolingManager>();
  manager->levels = {strip};
  manager->level_number = 0;
  // A hair of overlap, so that no seam shows between copies.
  manager->choke = 0.02f;
  // The camera stays where it is: the road moves, not the view.
  manager->scrollSpeed = 0;
}

}  // namespace

void Build(Camera& camera, const run_parts::Lanes& lanes, const run_parts::LaneLayout& lanePlan) {
  const SpritePtr surfaceQuad = Sprite::Load(SurfacePath(0));
  GameObject* surface = kit::SpriteObject("TexturedRoad", nullptr, SurfacePath(0), {0, 0, 1},
                                          Vector3::one() * layout::kRoadScale, kSurfaceOrder);
  auto* road = surface->AddComponent<Background_Road>();
  // The surface streams one texture length every 1 / speed seconds.
  const float pace = Background_Road::speed * surface->GetComponent<SpriteRenderer>()->worldSize().y;
  for (int n = 0; n < kSurfaces; ++n) road->AwardedRoad.push_back(SurfaceMaterial(n));

  GameObject* shadow = kit::SpriteObject("RoadShadow", nullptr, SurfacePath(0), kShadowOffset,
                                         Vector3::one() * layout::kRoadScale, kShadowOrder);
  shadow->GetComponent<SpriteRenderer>()->color = {0, 0, 0, kShadowAlpha};
  auto* shadowCopy = shadow->AddComponent<BackgroundShadowParent>();
  shadowCopy->parentMaterial = surface->GetComponent<SpriteRenderer>();
  road->shadow_background = shadowCopy;

  GameObject* gateEnd = GameObject::Create("GatesEnd");
  gateEnd->transform.localPosition = {0, kGateEndY, 0};
  for (int n = 1; n < kSurfaces; ++n) road->RoadTransition.push_back(Gate(n, pace, *gateEnd));

  BuildRoadside(camera, pace);

  TestMovement& mover = run_parts::BuildRoadMover(camera, lanes, lanePlan, {{surfaceQuad, surfaceQuad, surfaceQuad}});
  mover.movementSpeed = pace;
  mover.MaxmovementSpeedOnStartup = pace;
}

std::vector<std::string> Pictures() {
  std::vector<std::string> pictures;
  for (int n = 0; n < kSurfaces; ++n) pictures.push_back(SurfacePath(n));
  for (int n = 1; n < kSurfaces; ++n) pictures.push_back(GatePath(n));
  pictures.push_back(kRoadside);
  return pictures;
}

}  // namespace scenes::textured_road

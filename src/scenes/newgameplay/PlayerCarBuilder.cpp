// The player's car: its body, dressed as the garage's selection
// (PlayerCarDressing.cpp), the steering, the run clock and crash sequence,
// its sounds, its shadow, the oil splash and the animator of its stop and
// slide states.
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Colliders3D.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "prefs/Keys.h"
#include "run/HitExample.h"
#include "run/NewCarMovement.h"
#include "run/ShadowParent.h"
#include "run/testmovecar.h"
#include "scenes/kit/SceneKit.h"
#include "scenes/newgameplay/RunLayers.h"
#include "scenes/newgameplay/RunLayout.h"
#include "scenes/newgameplay/RunSceneParts.h"

namespace scenes::run_parts {

using namespace engine;
namespace layout = run_layout;


// The clip itself decides whether the source loops, so a caller picks only the sound and its
// volume. The source sits on a child of the car, which gives each sound its own clip and volume.
AudioSource* CarSound(const std::string& name, GameObject& car, GameSound sound, float volume) {
  GameObject* go = GameObject::Create(name, &car.transform);
  auto* source = go->AddComponent<AudioSource>();
  source->clip = &AudioClip::Of(sound);
  source->loop = AudioClip::Of(sound).isLoop();
  source->volume = volume;
  return source;
}

namespace {

// Each state pairs a parameter name with the value that selects it. Stopped sets no motion and
// keeps the default, while Sliding wobbles for as long as IsSlippery holds. BuildPlayerCar passes
// this animator to testmovecar.
void AddAnimator(GameObject& car) {
  auto* animator = car.AddComponent<Animator>();
  AnimatorState stopped;
  stopped.name = "Stopped";
  stopped.conditions = {{"IsGameOver", true}};
  AnimatorState sliding;
  sliding.name = "Sliding";
  sliding.conditions = {{"IsSlippery", true}};
  sliding.motion = AnimatorState::Motion::Wobble;
  sliding.amplitude = 8;
  sliding.frequency = 3;
  animator->states = {stopped, sliding};
}

ParticleSystem* OilSplash(GameObject& car) {
  GameObject* go = GameObject::Create("OilSplash", &car.transform);
  // The car is scaled by kDressedCarScale, which also scales its children's offsets. Dividing
  // first cancels that: at a scale of 0.5 the local offset would be -1.8, and the splash still
  // sits 0.9 world units behind the car's centre.
  go->transform.localPosition = {0, -0.9f / kDressedCarScale, 0};
  auto* splash = go->AddComponent<ParticleSystem>();
  splash->sprite = Sprite::Load(kit::SpritePath("effects", "spark"));
  splash->startColor = {0.12f, 0.1f, 0.16f, 0.9f};
  splash->emissionRate = 40;
  splash->startLifetime = 0.6f;
  splash->startSpeed = 2.5f;
  splash->startSize = 0.25f;
  // One burst per play: 40 particles a second over 0.5 s gives about 20. It waits to be started,
  // and BuildPlayerCar hands it to HitExample for that.
  splash->looping = false;
  splash->duration = 0.5f;
  splash->playOnAwake = false;
  // Above both the car and the driver's picture, which SelectedPlayerCar draws at kCarOrder + 1.
  splash->sortingOrder = kCarOrder + 2;
  return splash;
}

}  // namespace

// The part shared by PlayerCarBody and SelectedPlayerCar: picture, tag, body and shadow. It adds
// no collider, so each caller brings its own on the PlayerCar layer.
GameObject* CarFrame(const std::string& name, const std::string& spritePath, Vector3 at, Vector3 shadowOffset) {
  GameObject* car = kit::SpriteObject(name, nullptr, spritePath, at, Vector3::one(), kCarOrder);
  car->SetTag("Player");
  auto* body = car->AddComponent<Rigidbody>();
  // Leaves physics only the sideways axis: a collision can push the car across the lanes, but
  // cannot move it along the road or spin it.
  body->constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezePositionZ |
                      RigidbodyConstraints::FreezeRotation;
  // Must remain the car's first child, because SelectedPlayerCar fetches the shadow with
  // GetChild(0). One order below the car keeps it underneath.
  GameObject* shadow = kit::SpriteObject("Shadow", &car->transform, "", shadowOffset, Vector3::one(), kCarOrder - 1);
  shadow->GetComponent<SpriteRenderer>()->color = {0, 0, 0, 0.35f};
  shadow->AddComponent<ShadowParent>();
  return car;
}

// A car with a fixed picture and box, without the garage dressing or its scale. Indices below
// kFirstCarCount are bikes and get the narrower, shorter box.
GameObject* PlayerCarBody(const std::string& name, int carIndex, Vector3 at) {
  const bool bike = carIndex < prefs::keys::kFirstCarCount;
  GameObject* car = CarFrame(name, kit::SpritePath("vehicles", "player_car_" + std::to_string(carIndex)), at,
                             {0.12f, -0.14f, 0.1f});
  auto* box = car->AddComponent<BoxCollider>();
  box->size = bike ? Vector3{0.55f, 1.6f, 1} : Vector3{0.95f, 2.0f, 1};
  box->layer = run_layers::PlayerCar;  // reads the "Way<n>" lane volumes
  return car;
}

void BuildPlayerCar(Camera& camera, const Lanes& lanes, const Hud& hud, GameObject& gameOverWall) {
  // Starts 4 units below the height of the lane markers, centred on the road.
  GameObject* car = SelectedPlayerCar("PlayerCar", {0, layout::kCarRestY - 4, 0});
  AddAnimator(*car);

  auto* steering = car->AddComponent<NewCarMovement>();
  steering->MainCamera = &camera.gameObject();
  steering->CameraWayPoints = lanes.cameraWayPoints;
  steering->boundariesLains = lanes.hitExample;

  auto* driver = car->AddComponent<testmovecar>();
  driver->CarMusicBackSound = CarSound("MusicLoop", *car, GameSound::MusicLoop, 0.5f);
  driver->CarEngineBackSound = CarSound("EngineLoop", *car, GameSound::EngineLoop, 0.7f);
  driver->OtherCarsBackgroundMusic = CarSound("TrafficAmbience", *car, GameSound::TrafficAmbience, 0.4f);
  driver->CrashSound = {CarSound("Crash", *car, GameSound::Crash, 1.0f)};
  // Relies on AddAnimator having run above.
  driver->OilSlipperyAnimator = car->GetComponent<Animator>();
  driver->GameOverPanel = hud.gameOverPanel;
  driver->ContinuePanel = hud.continuePanel;
  driver->PauseButton = hud.pauseButton;
  driver->GameShowenCounter = hud.inRunDisplay;
  driver->GameOverWall = &gameOverWall;

  // BuildLanes made the HitExample before there was a car, so its links to the car and the splash
  // are completed here. The steering holds the same object as boundariesLains.
  lanes.hitExample->MainPlayer = car;
  lanes.hitExample->particles = {OilSplash(*car)};
}

}  // namespace scenes::run_parts

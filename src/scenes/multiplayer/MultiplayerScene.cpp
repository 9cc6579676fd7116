// The online race: the textured road streaming at a steady pace, oncoming
// traffic, coins, speed-ups, obstacles and oil, and the energy and fuel cans,
// repair kits and barrels that only the race carries (its car has an energy
// meter and a damage dial). The networked templates ("PhotonPrefabs/...")
// are registered here; each phone makes its own player and spawn objects.
#include "scenes/multiplayer/MultiplayerScene.h"

#include <string>

#include "localisation/LanguageManager_Photon.h"
#include "localisation/RunTextKeys.h"
#include "menus/CarGameObjectHolder.h"
#include "online/MultiplayerGameController.h"
#include "online/OnlineTags.h"
#include "online/PhotonCarSelection.h"
#include "online/PhotonEnimeyCarsController.h"
#include "online/PhotonPlayerController.h"
#include "online/PhotonPlayerGameSetup.h"
#include "online/PhotonPlayerMovement.h"
#include "online/PhotonSharePlayerName.h"
#include "online/PhotonSwitchRoad.h"
#include "online/Photon_Background_Road.h"
#include "online/Photon_ButtonManager.h"
#include "online/Photon_SceneManager.h"
#include "online/Photon_ScoreManager.h"
#include "online/RaceQuickStart.h"
#include "platform/physics/Colliders3D.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/rooms/NetworkTransform.h"
#include "platform/rooms/NetworkView.h"
#include "platform/rooms/RoomClient.h"
#include "population/EnergySpawnerNew.h"
#include "population/FuelCanSpawner.h"
#include "population/OilSpotMovement.h"
#include "population/SpawnCollectedCoinsAndPowerups.h"
#include "population/SpwonItemPositions.h"
#include "prefs/Keys.h"
#include "run/RunTags.h"
#include "run/ShadowParent.h"
#include "run/TestMovement.h"
#include "scenes/kit/Localise.h"
#include "scenes/kit/SceneKit.h"
#include "scenes/multiplayer/RaceHud.h"
#include "scenes/newgameplay/RunLayout.h"
#include "scenes/newgameplay/RunSceneParts.h"

namespace scenes {

using namespace engine;
namespace layout = run_layout;
using kit::Anchor;

namespace {

// The same count fills the road's material list and the picture list at the end, so surface_0 to
// surface_4 must all exist as files.
constexpr int kSurfaces = 5;
// These orders stack the picture from back to front: road at -100, items at 5, car shadow at 19,
// car at 20, driver at 21 and the player's ring at 22.
constexpr int kSurfaceOrder = -100;
constexpr int kItemOrder = 5;
constexpr int kCarOrder = 20;
// Texture lengths per second: the road streams at about 12 units/s.
constexpr float kRoadSpeed = 0.6f;
// The pictures are numbered from 0, so these counts stand for player_car_0 to player_car_18 and
// driver_0 to driver_7.
constexpr int kCars = 19;
constexpr int kDrivers = 8;
// Start points: the master in the right middle lane, the other phone in the
// left middle lane.
constexpr float kStartX = 0.88f;
// The coin, speed-up and coin shape timers start apart (0, 0.1 and 0.25 s
// past the half second), so no two of them tick together and the other
// phone tells their shared values apart by order (MasterTickOrder.h).
// The scene's own networked view (ids below 1000 are the scene's).
constexpr int kNamesView = 1;
// Measured in half seconds, 3.5 is exactly 7 steps, 7.6 is 15 steps and 0.1 s, and 5.75 is 11
// steps and 0.25 s. A new value has to keep these remainders different.
constexpr float kCoinDelay = 3.5f, kSpeedUpDelay = 7.6f, kCoinShapeDelay = 5.75f;

std::string SurfacePath(int n) { return "sprites/road/surfaces/surface_" + std::to_string(n) + ".svg"; }

// Makes the two halves of the road, the picture whose texture scrolls and the mover that carries
// the lanes, and derives the mover's speed from the picture's so that they agree.
Photon_Background_Road& BuildRaceRoad(Camera& camera, const run_parts::Lanes& lanes, const run_parts::LaneLayout& plan) {
  GameObject* surface = kit::SpriteObject("RaceRoad", nullptr, SurfacePath(0), {0, 0, 1},
                                          Vector3::one() * layout::kRoadScale, kSurfaceOrder);
  auto* road = surface->AddComponent<Photon_Background_Road>();
  road->speed = kRoadSpeed;
  for (int n = 0; n < kSurfaces; ++n) {
    // A fresh material on each pass gives every list entry its own texture; the list order follows
    // the surface numbers.
    Material material;
    material.mainTexture = Sprite::Load(SurfacePath(n));
    road->AwardedRoad.push_back(material);
  }
  // The renderer starts on the first material in the list, so kSurfaces has to stay at least 1.
  surface->GetComponent<SpriteRenderer>()->material = road->AwardedRoad.front();
  const SpritePtr quad = Sprite::Load(SurfacePath(0));
  // Turns texture lengths per second into world units per second by multiplying with the height of
  // the scaled sprite. At a height of 20 units, 0.6 gives 12. It is read from the renderer, so a
  // change of kRoadScale or of the picture carries through by itself.
  const float pace = kRoadSpeed * surface->GetComponent<SpriteRenderer>()->worldSize().y;
  TestMovement& mover = run_parts::BuildRoadMover(camera, lanes, plan, {{quad, quad, quad}});
  // Both speeds take the same pace, so the mover's startup limit equals the speed it is given.
  // Changing one alone would part it from the scrolling texture.
  mover.movementSpeed = pace;
  mover.MaxmovementSpeedOnStartup = pace;
  return *road;
}

// Builds a template, not a live object, for the spawners to use. The tag, body, mover and collider
// sit on the root and the picture on a child, so the picture can be changed without touching what
// collisions see.
GameObject* Item(const std::string& name, const char* tag, const std::string& picture, float radius) {
  GameObject* go = GameObject::CreateTemplate(name);
  go->SetTag(tag);
  kit::SpriteObject("Picture", &go->transform, kit::SpritePath("items", picture), {}, Vector3::one(), kItemOrder);
  // A kinematic body is not pushed by forces or contacts, which leaves the item's motion to its
  // script. The trigger collider below reports overlaps without stopping the car.
  go->AddComponent<Rigidbody>()->isKinematic = true;
  go->AddComponent<OilSpotMovement>();
  auto* circle = go->AddComponent<SphereCollider>();
  circle->radius = radius;
  circle->isTrigger = true;
  return go;
}

// Unlike Item, this makes a live object in the scene. It stands at x 0 on the spawn line, and the
// caller adds the component that does the spawning.
GameObject* Spawner(const std::string& name) {
  GameObject* go = GameObject::Create(name);
  go->SetTag(run_tags::Spawner);
  go->transform.localPosition = {0, layout::kSpawnY, 0};
  return go;
}

// What only the race brings: energy and fuel cans for the meter, repair kits
// for the dial, barrels to avoid.
void BuildRaceItems(const Ref<SpwonItemPositions>& points) {
  auto* energy = Spawner("EnergySpawner")->AddComponent<EnergySpawnerNew>();
  energy->itemPositions = points;
  // Energy cans and fuel cans carry the same GasCan tag, so code that looks only at the tag treats
  // them alike; the repair kit and the barrel have tags of their own.
  energy->EnergyCan = Item("EnergyCan", run_tags::GasCan, "energy_can", 0.45f);
  energy->FixTheCar = Item("RepairKit", online_tags::RepairKit, "repair_kit", 0.45f);
  auto* cans = Spawner("FuelCanSpawner")->AddComponent<FuelCanSpawner>();
  GameObject* fuel = Item("FuelCan", run_tags::GasCan, "fuel_can", 0.45f);
  // Two of the three slots point to the one fuel can template and the third to the barrel, so an
  // even pick over the slots would give fuel twice as often as a barrel.
  cans->Fuel_Can_Extra = {fuel, fuel, Item("Barrel", run_tags::BarrelCan, "barrel", 0.5f)};
  // The coin spawner is made by BuildPopulation and found here by name, so that call has to come
  // first. Without such an object the block is skipped and the spawner's delays are not set.
  if (GameObject* coins = GameObject::Find("CoinSpawner")) {
    coins->GetComponent<SpawnCollectedCoinsAndPowerups>()->StartInstantiateObjects = {kCoinDelay, kSpeedUpDelay,
                                                                                       kCoinShapeDelay};
  }
}

// Fills lists that are matched by index: entry n of the sprites and entry n of the scales belong
// to the same car, so both are pushed in the same pass.
PhotonCarSelection& BuildCarSelection() {
  auto* selection = GameObject::Create("PhotonCarSelection")->AddComponent<PhotonCarSelection>();
  for (int car = 0; car < kCars; ++car) {
    selection->CarPlayerSprites.push_back(Sprite::Load(kit::SpritePath("vehicles", "player_car_" + std::to_string(car))));
    selection->Scale_Vehicle.push_back(Vector3::one());
  }
  for (int driver = 0; driver < kDrivers; ++driver) {
    selection->DriverSprites.push_back(Sprite::Load(kit::SpritePath("drivers", "driver_" + std::to_string(driver))));
  }
  // Our car pictures are drawn to their edges: no margins to take off.
  selection->Change_CarsBoxCollider_X_3_4_16 = selection->Change_CarsBoxCollider_X_8_13 = 0;
  selection->Change_CarsBoxCollider_X_14 = selection->Change_CarsBoxCollider_X_15 = 0;
  return *selection;
}

// Prepares the three objects that the room client can create by name. Each is registered only
// after its components and children are in place, and the registered name is the key for asking
// for it later.
void BuildNetworkedTemplates() {
  GameObject* player = GameObject::CreateTemplate("PhotonPlayer");
  player->AddComponent<NetworkView>();
  player->AddComponent<PhotonPlayerController>();
  RoomClient::RegisterTemplate(online_tags::PlayerTemplate, *player);

  // The avatar comes from the sprite helper and so starts as an ordinary root object, unlike the
  // other two; it is put under a template root further down.
  GameObject* avatar = kit::SpriteObject("PlayerPlayerAvatar", nullptr,
                                         kit::SpritePath("vehicles", "player_car_" + std::to_string(prefs::keys::kDefaultCar)),
                                         {}, Vector3::one(), kCarOrder);
  auto* body = avatar->AddComponent<Rigidbody>();
  // With Y, Z and all rotation frozen, physics can move the car only along X, which is sideways
  // across the lanes. It stays on its resting line and does not spin when hit.
  body->constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezePositionZ |
                      RigidbodyConstraints::FreezeRotation;
  avatar->AddComponent<BoxCollider>()->size = {0.95f, 2.0f, 1};
  // Drawn one order below the car and shifted a little right and down, in black at 35 per cent
  // opacity, so the road shows through it.
  GameObject* shadow = kit::SpriteObject("Shadow", &avatar->transform, "", {0.12f, -0.14f, 0.1f}, Vector3::one(),
                                         kCarOrder - 1);
  shadow->GetComponent<SpriteRenderer>()->color = {0, 0, 0, 0.35f};
  shadow->AddComponent<ShadowParent>();
  // The driver picture starts inactive, so it stays unseen until something switches it on.
  kit::SpriteObject("Driver", &avatar->transform, "", {0, -0.15f, 0}, Vector3::one() * 0.3f, kCarOrder + 1)
      ->SetActive(false);
  GameObject* mine = kit::SpriteObject("ThisCarIsMine", &avatar->transform, kit::SpritePath("effects", "player_ring"),
                                       {}, Vector3::one() * 0.9f, kCarOrder + 2);
  avatar->AddComponent<NetworkView>();
  avatar->AddComponent<NetworkTransform>();
  avatar->AddComponent<PhotonPlayerMovement>()->ThisCarIsMine = mine;
  avatar->AddComponent<PhotonSwitchRoad>();
  GameObject* avatarTemplate = GameObject::CreateTemplate("PhotonPrefabs");
  // Moving the avatar under a template root takes it out of the live scene. What gets registered
  // is the avatar itself, not this root.
  avatar->transform.SetParent(&avatarTemplate->transform);
  RoomClient::RegisterTemplate(online_tags::AvatarTemplate, *avatar);

  GameObject* spawns = GameObject::CreateTemplate("PhotonEnimeyCars");
  spawns->AddComponent<NetworkView>();
  spawns->AddComponent<PhotonEnimeyCarsController>();
  RoomClient::RegisterTemplate(online_tags::SpawnsTemplate, *spawns);
}

void BuildStartPoints() {
  auto* setup = GameObject::Create("PhotonPlayerGameSetup")->AddComponent<PhotonPlayerGameSetup>();
  // The order of the list matters: index 0 is the master's point at x 0.88 and index 1 the other
  // phone's at x -0.88.
  for (float x : {kStartX, -kStartX}) {
    GameObject* point = GameObject::Create(x > 0 ? "MasterStart" : "OtherStart");
    point->transform.localPosition = {x, layout::kCarRestY, 0};
    setup->SpownPoints.push_back(point);
  }
}

// Sets only the sounds and the road. The holder's buttons, panels and counters are filled in later
// by race_hud::Build, which gets the same holder.
CarGameObjectHolder& BuildHolder(Photon_Background_Road& road) {
  GameObject* sounds = GameObject::Create("CarGameObjectHolder");
  auto* holder = sounds->AddComponent<CarGameObjectHolder>();
  holder->CarEngineBackSound = run_parts::CarSound("EngineLoop", *sounds, GameSound::EngineLoop, 0.7f);
  holder->CarMusicBackSound = run_parts::CarSound("MusicLoop", *sounds, GameSound::MusicLoop, 0.5f);
  holder->OtherCarsBackgroundMusic = run_parts::CarSound("TrafficAmbience", *sounds, GameSound::TrafficAmbience, 0.4f);
  holder->BreakCrashedSound = run_parts::CarSound("Crash", *sounds, GameSound::Crash, 1.0f);
  holder->GameOverRoad = &road.gameObject();
  return *holder;
}

// The order here carries dependencies: lanes before the road, the road before the holder, the
// walls before the population, and the holder and managers before the screen that wires them
// together.
void BuildRace() {
  kit::AddLocalisation();
  Camera* camera = run_parts::BuildCamera();
  run_parts::LaneLayout plan;
  // Has to be set before BuildLanes, since the same plan then goes to both the lanes and the road
  // mover.
  plan.startsOnFourLanes = true;
  const run_parts::Lanes lanes = run_parts::BuildLanes(plan);
  Photon_Background_Road& road = BuildRaceRoad(*camera, lanes, plan);
  GameObject* wall = run_parts::BuildZonesAndWalls();
  run_parts::BuildPopulation(lanes, *wall);
  // ItemPositions is looked up by name and used at once, so BuildPopulation must already have made
  // it.
  BuildRaceItems(GameObject::Find("ItemPositions")->GetComponent<SpwonItemPositions>());

  CarGameObjectHolder& holder = BuildHolder(road);
  auto* scene = GameObject::Create("Photon_SceneManager")->AddComponent<Photon_SceneManager>();
  auto* score = GameObject::Create("Photon_ScoreManager")->AddComponent<Photon_ScoreManager>();
  auto* buttons = GameObject::Create("Photon_ButtonManager")->AddComponent<Photon_ButtonManager>();
  // The button manager shares the holder's sound objects instead of getting its own, so both act
  // on the same three loops.
  buttons->CarBackGround_Engin = holder.CarEngineBackSound;
  buttons->CarBackGround_music = holder.CarMusicBackSound;
  buttons->BackGroundCars_music = holder.OtherCarsBackgroundMusic;
  // Creates GameCanvas, which the language manager step below finds by name, so it cannot move
  // after that step.
  race_hud::Build({&holder, scene, score, buttons});
  // The race's labels are all key-based; the online screens' manager puts
  // them in the game's language.
  kit::AddLanguageManager<LanguageManager_Photon>(*GameObject::Find("GameCanvas"), {});

  BuildCarSelection();
  BuildStartPoints();
  BuildNetworkedTemplates();
  GameObject* names = GameObject::Create("PhotonSharePlayerName");
  // Both phones run this builder, so a constant id gives the object the same identity on each of
  // them.
  names->AddComponent<NetworkView>()->viewId = kNamesView;
  names->AddComponent<PhotonSharePlayerName>();
  GameObject::Create("MultiplayerGameController")->AddComponent<MultiplayerGameController>();
}

// A plain screen with no road or cars, for when there is no room yet.
void BuildQuickStart() {
  kit::AddLocalisation();
  run_parts::BuildCamera();
  GameObject* canvas = kit::Canvas("QuickStartCanvas", 0);
  kit::Panel("Background", *canvas, Anchor::Stretch(), {}, {}, kit::palette::kNight);
  Text* title = kit::Label("Title", *canvas, "ONLINE RACE", 96, Anchor::Center(), {0, 300}, {1000, 140},
                           kit::palette::kAccent);
  title->bold = true;
  kit::Label("Searching", *canvas, "LOOKING FOR AN OPPONENT", 54, Anchor::Center(), {0, 100}, {1000, 90});
  // Added before the status label and the HOME button because both are tied to it, one through a
  // field and the other as a click target.
  auto* quick = canvas->AddComponent<RaceQuickStart>();
  quick->StatusText = kit::Label("Status", *canvas, "", 40, Anchor::Center(), {0, -20}, {1000, 80}, kit::palette::kMuted);
  kit::TextButton("Home_Btn", *canvas, "HOME", Anchor::Center(), {0, -300}, {500, 140}, kit::palette::kCalm)
      ->onClick.AddListener(quick, &RaceQuickStart::HomeButton);
  // The keys are paths below the canvas, so a renamed object needs its path changed here too. The
  // status label has no entry, as its text comes through StatusText.
  kit::LocaliseLabels(*canvas, {{"Title", text_keys::RaceTitle},
                                {"Searching", text_keys::RaceSearching},
                                {"Home_Btn/Text", text_keys::Home}});
  kit::AddLanguageManager<LanguageManager_Photon>(*canvas, {});
}

}  // namespace

// The room is checked once, while the scene is being built. Joining a room afterwards does not
// turn this screen into the race; the scene has to be loaded again.
void BuildMultiplayerScene() {
  if (RoomClient::InRoom()) {
    BuildRace();
  } else {
    BuildQuickStart();
  }
}

// Adds five surfaces and four items to the population's pictures. The surfaces follow kSurfaces,
// but the item names are written out by hand and have to match those in BuildRaceItems.
std::vector<std::string> MultiplayerScenePictures() {
  std::vector<std::string> pictures = run_parts::PopulationPictures();
  for (int n = 0; n < kSurfaces; ++n) pictures.push_back(SurfacePath(n));
  for (const char* item : {"energy_can", "fuel_can", "repair_kit", "barrel"}) pictures.push_back(kit::SpritePath("items", item));
  return pictures;
}

}  // namespace scenes

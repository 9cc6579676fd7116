#include "scenes/bluetooth/BluetoothScenes.h"

#include <array>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/SpriteRenderer.h"
#include "population/Enimey_Spawner.h"
#include "prefs/Keys.h"
#include "run/RunTags.h"
#include "run/SoundSwitches.h"
#include "scenes/bluetooth/TwoPlayerHud.h"
#include "scenes/kit/Localise.h"
#include "scenes/kit/SceneKit.h"
#include "scenes/newgameplay/RunLayout.h"
#include "scenes/newgameplay/RunSceneParts.h"
#include "twoplayer/SplitScreenSteering.h"
#include "twoplayer/TwoPlayerCar.h"
#include "twoplayer/TwoPlayerRace.h"

namespace scenes {

using namespace engine;
namespace layout = run_layout;
using run_parts::TrafficWay;

namespace {

// The older spawner's own lanes (it sets them itself, by scene); the road,
// the lane volumes and the players' limits follow them.
constexpr std::array<float, 4> kNormalLanes{2.75f, 1, -1, -2.75f};
constexpr std::array<float, 4> kNarrowLanes{1.83f, 0.6f, -0.6f, -1.83f};
// The four-lane road art has its outer lane centres at this x.
constexpr float kArtOuterLaneX = 2.64f;
// It turns every car half round.
constexpr float kSpawnerTurn = 180;
constexpr int kRingOrder = 19;
// The cars glide into their lanes, then the traffic starts coming (the
// spawner places its first cars at once).
constexpr float kGlide = 1.5f;
// Beside a narrow road, what the road's pictures do not cover.
constexpr int kVergeOrder = -120;

// Player 2 drives another car than player 1, so that the two are told apart.
constexpr int kSecondCar = 15;
constexpr int kSecondCarIfTaken = 10;

struct Player {
  int number;
  const char* name;
  SplitScreenSteering::Side side;
  int startLane;
  Color colour;
};
const Player kPlayers[] = {{1, "Player1Car", SplitScreenSteering::Side::Left, 2, two_player_hud::kPlayerColours[0]},
                           {2, "Player2Car", SplitScreenSteering::Side::Right, 1, two_player_hud::kPlayerColours[1]}};

run_parts::LaneLayout LayoutOf(const std::array<float, 4>& lanes) {
  run_parts::LaneLayout plan;
  for (size_t j = 0; j < lanes.size(); ++j) plan.threeLaneX[j] = plan.fourLaneX[j] = lanes[j];
  // Positions past the fourth lane (the single-player car's left limit).
  plan.threeLaneX[4] = plan.fourLaneX[4] = lanes[3];
  plan.startsOnFourLanes = true;
  return plan;
}

TwoPlayerCar* BuildCar(const Player& player, int carIndex, const std::array<float, 4>& lanes, TwoPlayerRace& race) {
  GameObject* car = run_parts::PlayerCarBody(player.name, carIndex,
                                             {lanes[static_cast<size_t>(player.startLane)], layout::kCarRestY - 4, 0});
  GameObject* ring = kit::SpriteObject("Ring", &car->transform, kit::SpritePath("effects", "player_ring"), {},
                                       Vector3::one() * 0.9f, kRingOrder);
  ring->GetComponent<SpriteRenderer>()->color = player.colour;

  auto* steering = car->AddComponent<SplitScreenSteering>();
  steering->side = player.side;
  steering->startX = lanes[static_cast<size_t>(player.startLane)];
  steering->restY = layout::kCarRestY;
  // Strictly between the limits: just past the outer lane centres.
  steering->rightLimitX = lanes.front() + 0.01f;
  steering->leftLimitX = lanes.back() - 0.01f;
  steering->laneX.assign(lanes.begin(), lanes.end());
  steering->demoDriven = player.number == 2;
  steering->StartMovementDuration = kGlide;

  auto* driver = car->AddComponent<TwoPlayerCar>();
  driver->player = player.number;
  driver->steering = steering;
  driver->race = &race;
  driver->CrashSound = run_parts::CarSound("Crash", *car, GameSound::Crash, 1.0f);
  return driver;
}

void BuildSounds() {
  GameObject* sounds = GameObject::Create("RaceSounds");
  for (GameSound sound : {GameSound::MusicLoop, GameSound::TrafficAmbience}) {
    AudioSource* source = run_parts::CarSound("Loop", *sounds, sound, 0.5f);
    source->playOnAwake = sound_switches::SoundIsOn();
  }
}

void BuildBluetoothScene(TrafficWay way, const std::array<float, 4>& lanes) {
  kit::AddLocalisation();
  Camera* camera = run_parts::BuildCamera();
  const run_parts::LaneLayout plan = LayoutOf(lanes);
  const run_parts::Lanes laneObjects = run_parts::BuildLanes(plan);
  run_parts::BuildRoad(*camera, laneObjects, plan, {true, lanes.front() / kArtOuterLaneX});
  run_parts::BuildScreenZone();
  kit::SpriteObject("Verge", nullptr, kit::SpritePath("scenery", "verge"), {0, 0, 3}, Vector3::one(), kVergeOrder);

  GameObject* spawnerObject = GameObject::Create("TrafficSpawner");
  spawnerObject->SetTag(run_tags::Spawner);
  spawnerObject->transform.localPosition = {0, layout::kSpawnY, 0};
  auto* spawner = spawnerObject->AddComponent<Enimey_Spawner>();
  spawner->Cars_Enimey = run_parts::BuildTrafficTemplates({way, kSpawnerTurn, lanes[0] - lanes[1]});
  // The race lets the traffic come once the cars are in their lanes.
  spawnerObject->SetActive(false);
  run_parts::BuildHonks();
  run_parts::BuildBottomWall();
  BuildSounds();

  auto* race = GameObject::Create("TwoPlayerRace")->AddComponent<TwoPlayerRace>();
  race->TrafficSpawner = spawnerObject;
  race->TrafficStartDelay = kGlide;
  const int first = PlayerPrefs::GetInt(prefs::keys::SelectedCarIS, prefs::keys::kDefaultCar);
  const int second = first == kSecondCar ? kSecondCarIfTaken : kSecondCar;
  race->cars = {BuildCar(kPlayers[0], first, lanes, *race), BuildCar(kPlayers[1], second, lanes, *race)};
  two_player_hud::Build(*race);
}

}  // namespace

void BuildBluetoothNormalModeScene() { BuildBluetoothScene(TrafficWay::Oncoming, kNormalLanes); }

void BuildBluetoothInverseModeScene() { BuildBluetoothScene(TrafficWay::PlayersWay, kNarrowLanes); }

std::vector<std::string> BluetoothScenePictures() {
  std::vector<std::string> pictures = run_parts::RoadPictures(std::nullopt);
  for (const std::string& picture : run_parts::PopulationPictures()) pictures.push_back(picture);
  pictures.push_back(kit::SpritePath("effects", "player_ring"));
  pictures.push_back(kit::SpritePath("scenery", "verge"));
  return pictures;
}

}  // namespace scenes

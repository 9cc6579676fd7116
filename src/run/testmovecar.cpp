/*
 * Runs the player's car from the start of the scene to the outcome of a crash. Start takes over
 * the saved clock and the selected car's abilities, FixedUpdate advances the clock, and
 * OnTriggerEnter handles lanes, oil, coins and speed-ups. The first crash clears
 * DoGameOverTweeningForOnce, halts the road and its traffic, and waits one second while the tweens
 * play. ChooseOutcome then picks a continue or a game over from stored keys, and both stop the
 * clock through IsGameOverHappened.
 */
#include "run/testmovecar.h"

#include <exception>
#include <iterator>

#include "platform/app/Application.h"
#include "platform/log/Debug.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/random/Random.h"
#include "platform/time/Time.h"
#include "platform/tween/TransformTweens.h"
#include "prefs/Consts.h"
#include "prefs/Keys.h"
#include "run/HitExample.h"
#include "run/NewCarMovement.h"
#include "run/RoadRider.h"
#include "run/RunTags.h"
#include "run/ScoreManager.h"
#include "run/SoundSwitches.h"
#include "run/TestMovement.h"

using namespace engine;
namespace keys = prefs::keys;

namespace {

// Kept by the main menu's store; read here with the store's default.
constexpr const char* kSelectedCarKey = prefs::keys::SelectedCarIS;
constexpr int kDefaultCar = 9;
// Car indexes below this are bikes: their own tilt and speed, and no extra
// speed after a speed-up.
constexpr int kFirstCarWithDriver = 5;

struct FuelClass {
  float drainPerTick;
  float gaugeSpeed;
};
constexpr FuelClass kFuelClasses[] = {{0.09f, 4.5f}, {0.08f, 4.0f}, {0.07f, 3.5f}, {0.06f, 3.0f}, {0.05f, 2.5f}};

void PlayIfSet(const Ref<AudioSource>& source) {
  if (source) source->Play();
}

void StopIfSet(const Ref<AudioSource>& source) {
  if (source) source->Stop();
}

}  // namespace

void testmovecar::Start() {
  // A pause sets the scale to 0 and a speed-up to as much as 1.5, so it is put back before the run
  // moves.
  Time::timeScale = 1;
  inst = this;
  selectedcar = PlayerPrefs::GetInt(kSelectedCarKey, kDefaultCar);
  const bool bike = selectedcar < kFirstCarWithDriver;
  tilt = bike ? BikeTilt : CarTilt;
  speed = bike ? 5 : 8;
  ChangeCarAbilitiesFeatures();
  // FixedUpdate holds the clock while this key is true, so a run reloaded after a crash needs it
  // cleared.
  PlayerPrefs::SetString(keys::IsGameOverHappened, prefs::kFalse);
  if (sound_switches::SoundIsOn()) {
    PlayIfSet(CarEngineBackSound);
    PlayIfSet(CarMusicBackSound);
    PlayIfSet(OtherCarsBackgroundMusic);
  }
  rigidbody = gameObject().GetComponent<Rigidbody>();
  OilSlipperyAnimator->applyRootMotion = true;
  Timer_ = SavedTimer1;
  Timer2 = SavedTimer2;
}

// Overwrites the statics' initial values: with nothing stored, damage tolerance and oil viscosity
// become 0 and car fix becomes 2.
void testmovecar::ChangeCarAbilitiesFeatures() {
  DamageTolerance_WithOtherCars = PlayerPrefs::GetInt(keys::DamageToleranceValue, 0);
  CarFix_WithOtherCars = PlayerPrefs::GetInt(keys::CarFixValue, 0) + 2;
  OilViscosity_WithOtherCars = PlayerPrefs::GetInt(keys::OilViscosityValue, 0);
  FulePowerValue_Order_WithOtherCars = PlayerPrefs::GetInt(keys::FulePowerValue_Order, 0);
  const int order = FulePowerValue_Order_WithOtherCars;
  // An order outside 0 to 4 keeps the fuel values already set.
  if (order >= 0 && order < static_cast<int>(std::size(kFuelClasses))) {
    DecrieaseFuleValueByTime = kFuelClasses[order].drainPerTick;
    FULEMETER_Fule_Decrise_speed = kFuelClasses[order].gaugeSpeed;
  }
}

// Filled rather than copied: g++ 12 at -O2 warns wrongly (-Wrestrict) on
// copying a short literal into this string.
void testmovecar::ResetMovementDirection() { Movement_Direction.assign(1, 'N'); }

// Touches only the saved values; the running clock is unchanged until the next Start copies them.
void testmovecar::SetTimer(int timer1, int timer2) {
  SavedTimer1 = static_cast<float>(timer1);
  SavedTimer2 = static_cast<float>(timer2);
}

void testmovecar::FixedUpdate() {
  // In this class the key turns true only when an outcome is shown, so the second between crash
  // and outcome still counts.
  if (PlayerPrefs::GetString(keys::IsGameOverHappened) == prefs::kTrue) return;
  Timer_ += Time::deltaTime();
  Timer2 += Time::deltaTime();
  // The distance drops the fraction: 12.9 seconds count as 12.
  ScoreManager::CurrentDistanceTraveled = static_cast<int>(Timer2);
}

void testmovecar::OnTriggerEnter(Collider& other) {
  if (!DoGameOverTweeningForOnce) return;
  try {
    GameObject& item = other.gameObject();
    // Entering the third lane sets entry 2 and clears the others. Nothing here clears an entry on
    // leaving, so the last lane entered stands.
    for (size_t lane = 0; lane < std::size(run_tags::Ways); ++lane) {
      if (!item.CompareTag(run_tags::Ways[lane])) continue;
      for (size_t i = 0; i < Ways.size(); ++i) Ways[i] = (i == lane);
    }
    if (item.CompareTag(run_tags::OilSpot)) {
      CarReparePersantage += static_cast<float>(OilViscosity_WithOtherCars);
      HitExample::inst->CollideWithSlipperyMaterial();
    }
    if (item.CompareTag(run_tags::CollectedCoin)) {
      ScoreManager::CoinCollectedCounter += 1;
      Destroy(item);
    }
    if (item.CompareTag(run_tags::SpeedUpPowerUps)) {
      Time::timeScale = 1.5f;
      StartCoroutine(SpeedUpForXSeconds(4));
      Destroy(item);
    }
  } catch (const std::exception& e) {
    Debug::LogError(std::string("OnTriggerEnter :") + e.what());
  }
}

Routine testmovecar::SpeedUpForXSeconds(float duration) {
  co_await WaitForSeconds(duration);
  // Cars keep a lasting 1.2, at which the clock and the distance also run faster, since both count
  // scaled game time.
  Time::timeScale = selectedcar < kFirstCarWithDriver ? 1.0f : 1.2f;
}

void testmovecar::OnCollisionEnter(Collision& collision) {
  GameObject& other = collision.gameObject();
  if (DoGameOverTweeningForOnce && other.CompareTag(run_tags::TrafficCar)) CrashIntoTraffic(other);
  if (DoGameOverTweeningForOnce && other.CompareTag(run_tags::Obstacles)) CrashIntoObstacle(other);
}

void testmovecar::CrashIntoTraffic(GameObject& other) {
  DoGameOverTweeningForOnce = false;
  // The halving is done in integers: a tolerance of 5 adds 2.
  CarReparePersantage += static_cast<float>(DamageTolerance_WithOtherCars / 2);
  const Vector3 own = transform().position();
  // The car goes down and left while the traffic car goes up and right, leaning the opposite way;
  // from (0, 0) the car ends at (-1.5, -1.5).
  DOLocalMove(transform(), {own.x - 1.5f, own.y - 1.5f, 0}, 1);
  DORotate(transform(), {own.x, own.y, -35}, 1);
  const Vector3 theirs = other.transform.position();
  DOLocalMove(other.transform, {theirs.x + 1, theirs.y + 1, 0}, 1);
  DORotate(other.transform, {theirs.x, theirs.y, 35}, 1);
  StopOwnSpeed(other);
  FinishCrash(other);
}

void testmovecar::CrashIntoObstacle(GameObject& other) {
  DoGameOverTweeningForOnce = false;
  CarReparePersantage += static_cast<float>(OilViscosity_WithOtherCars);
  const Vector3 own = transform().position();
  DOLocalMove(transform(), {own.x - 1, own.y - 1, 0}, 1);
  DORotate(transform(), {own.x, own.y, -25}, 1);
  // The obstacle's goal is taken from the car's spot, not its own: 2 above where the car was, so 3
  // above where the car ends.
  DOLocalMove(other.transform, {own.x, own.y + 2, 0}, 1);
  StopOwnSpeed(other);
  FinishCrash(other);
}

void testmovecar::FinishCrash(GameObject& other) {
  speed = 0;
  Handheld::Vibrate();
  StopEveryMovingObjectWhenGameOver();
  // One second is the length of the crash tweens, so the car's own body is frozen only when its
  // move is over.
  StartCoroutine(WaitForXSecondAndStopTweening(1, Ref<GameObject>(other)));
}

void testmovecar::StopOwnSpeed(GameObject& object) {
  if (auto* rider = object.GetComponent<RoadRider>()) rider->StopOwnSpeed();
}

void testmovecar::FreezeBody(GameObject& object) {
  if (auto* body = object.GetComponent<RigidbodyBase>()) body->constraints = RigidbodyConstraints::FreezeAll;
}

// Sets the shared pause flags for the road and the riders, then goes over the tagged objects in
// the scene: traffic has its bodies frozen, while items lose their own speed.
void testmovecar::StopEveryMovingObjectWhenGameOver() {
  PauseButton->SetActive(false);
  NewCarMovement::inst->isTouchingAfterGameOver = true;
  GameOverWall->SetActive(true);
  RoadRider::ItemsPaused = true;
  RoadRider::TrafficPaused = true;
  TestMovement::inst->isPauseGame = true;
  // With no crash sounds there is no valid index to draw, hence the empty test first.
  if (sound_switches::SoundIsOn() && !CrashSound.empty()) {
    PlayIfSet(CrashSound[static_cast<size_t>(Random::Range(0, static_cast<int>(CrashSound.size())))]);
  }
  for (GameObject* car : GameObject::FindGameObjectsWithTag(run_tags::TrafficCar)) FreezeBody(*car);
  for (const char* tag : {run_tags::Obstacles, run_tags::OilSpot, run_tags::CollectedCoin, run_tags::SpeedUpPowerUps}) {
    for (GameObject* item : GameObject::FindGameObjectsWithTag(tag)) StopOwnSpeed(*item);
  }
}

Routine testmovecar::WaitForXSecondAndStopTweening(float time, Ref<GameObject> other) {
  co_await WaitForSeconds(time);
  // The crashed-into object may have been cleared away meanwhile; the run
  // must still reach its outcome.
  if (other) FreezeBody(*other);
  FreezeBody(gameObject());
  ChooseOutcome();
}

// Once the free continue is used up, and if nothing else writes the keys, crashes alternate: one
// offers a continue and stores the game-over value, the next finds that value, puts the key back
// and ends the run. A free continue leaves SwitchToCont alone, so it does not use up the offer.
void testmovecar::ChooseOutcome() {
  if (PlayerPrefs::GetString(keys::SwitchToCont, keys::SwitchToCont_Cont) != keys::SwitchToCont_Cont) {
    PlayerPrefs::SetString(keys::SwitchToCont, keys::SwitchToCont_Cont);
    SetGameOver();
  } else if (PlayerPrefs::GetString(keys::PlayingForOnce_FreeContinue, prefs::kTrue) == prefs::kTrue) {
    Free_ContinueTheGame();
  } else {
    PlayerPrefs::SetString(keys::SwitchToCont, keys::SwitchToCont_GameOver);
    ContinueTheGame();
  }
}

void testmovecar::StopDrivingSounds() {
  StopIfSet(CarEngineBackSound);
  StopIfSet(OtherCarsBackgroundMusic);
}

void testmovecar::ShowStoppedCar() {
  OilSlipperyAnimator->applyRootMotion = false;
  OilSlipperyAnimator->SetBool("IsGameOver", true);
}

void testmovecar::ContinueTheGame() {
  ContinuePanel->SetActive(true);
  PlayerPrefs::SetString(keys::IsGameOverHappened, prefs::kTrue);
  StopDrivingSounds();
  ShowStoppedCar();
}

// Takes the same steps as the other continue; the two differ only in what ChooseOutcome stores
// beforehand.
void testmovecar::Free_ContinueTheGame() { ContinueTheGame(); }

void testmovecar::SetGameOver() {
  PlayerPrefs::SetString(keys::IsGameOverHappened, prefs::kTrue);
  GameShowenCounter->SetActive(false);
  StopDrivingSounds();
  ShowStoppedCar();
  StartCoroutine(GameOverCoro());
}

Routine testmovecar::GameOverCoro() {
  co_await WaitForSeconds(1);
  for (GameObject* car : GameObject::FindGameObjectsWithTag(run_tags::TrafficCar)) Destroy(car);
  GameOverPanel->SetActive(true);
  // Cleared here but not in the continues, so the damage of a continued run keeps adding up.
  CarReparePersantage = 0;
  PauseButton->SetActive(false);
  ScoreManager::GameOver();
}

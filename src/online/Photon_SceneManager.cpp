/*
 * Runs the race in fixed steps: clock and distance first, then the energy bar, its warning, and
 * last the test for empty, so a can taken in time refills the bar before the end is judged. Both
 * causes of an ending meet in EndRace, which starts a delayed routine that opens the panel and
 * hands over to Photon_ScoreManager. The car's stored abilities are copied into static fields at
 * start.
 */
#include "online/Photon_SceneManager.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "online/CarGameObjectHolder.h"
#include "online/Photon_Background_Road.h"
#include "online/Photon_ScoreManager.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/time/Time.h"
#include "platform/tween/SpriteAndUITweens.h"
#include "platform/tween/TransformTweens.h"
#include "prefs/Consts.h"
#include "prefs/Keys.h"
#include "run/RunTags.h"
#include "run/SoundSwitches.h"

using namespace engine;
namespace keys = prefs::keys;

namespace {

// Tuning for one fuel level; the stored level, 0 to 4, is the index into the table. drainPerStep
// is a percentage of the full bar: 0.05 takes off 0.0005 a step, so a full bar needs about 1900
// steps to come down to kEmpty.
struct FuelClass {
  std::array<int, 3> addedValues;
  std::array<int, 3> addedBar;
  float drainPerStep;
  float gaugeSpeed;
};
constexpr FuelClass kFuelClasses[] = {
    {{2, 4, 6}, {12, 15, 26}, 0.09f, 4.5f}, {{2, 5, 7}, {12, 16, 27}, 0.08f, 4.0f},
    {{2, 6, 8}, {12, 17, 28}, 0.07f, 3.5f}, {{2, 7, 9}, {12, 18, 29}, 0.06f, 3.0f},
    {{2, 8, 10}, {12, 19, 30}, 0.05f, 2.5f},
};
constexpr float kLowEnergy = 0.3f;
constexpr float kEmpty = 0.05f;
constexpr Color kAlarm{1, 0, 0, 1};

void SetShown(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void Photon_SceneManager::Start() {
  gameoverforonce = true;
  if (!inst) inst = this;
  // Both colours are read before an alert can tint them, because AlertBeforeGameOver puts them
  // back whenever the energy is above kLowEnergy.
  cycleColour = NewEnergyCycle->color;
  barColour = NewEnergyMeaterCell->color;
  ChangeCarAbilitiesFeatures();
}

void Photon_SceneManager::ChangeCarAbilitiesFeatures() {
  DamageTolerance_WithOtherCars = PlayerPrefs::GetInt(keys::DamageToleranceValue, 0);
  OilViscosity_WithOtherCars = PlayerPrefs::GetInt(keys::OilViscosityValue, 0);
  FulePowerValue_Order_WithOtherCars = PlayerPrefs::GetInt(keys::FulePowerValue_Order, 0);
  // The offset gives a car with nothing stored a repair value of 2.
  CarFix_WithOtherCars = PlayerPrefs::GetInt(keys::CarFixValue, 0) + 2;
  const int level = FulePowerValue_Order_WithOtherCars;
  // A level outside the table leaves the fuel values as they were; the four values above have been
  // updated by then.
  if (level < 0 || level >= static_cast<int>(std::size(kFuelClasses))) return;
  Debug::Log("---------------CAR " + std::to_string(level) + "------------------");
  const FuelClass& fuel = kFuelClasses[level];
  Array_AddedFuelValues = fuel.addedValues;
  Array_AddedFuelValues_BAR = fuel.addedBar;
  DecrieaseFuleValueByTime = fuel.drainPerStep;
  FULEMETER_Fule_Decrise_speed = fuel.gaugeSpeed;
}

void Photon_SceneManager::FixedUpdate() {
  if (raceIsOver()) return;
  // The two clocks advance together, but a refill takes AddedFuelValue off Timer_ alone, so the
  // distance, which comes from Timer2, is not set back by a can.
  Timer_ += Time::deltaTime();
  Timer2 += Time::deltaTime();
  Photon_ScoreManager::CurrentDistanceTraveled = static_cast<int>(Timer2);
  FuelCanRewardByType();
  AlertBeforeGameOver();
  SetGameOver();
}

void Photon_SceneManager::FuelCanRewardByType() {
  Image& bar = *NewEnergyMeaterCell;
  // A step either drains or refills. The flag is used up below, so setting it twice between two
  // steps still gives one refill. The bar is held within 0 and 1: with the default gain of 0.15, a
  // bar at 0.92 ends at 1.
  if (!AddFuleCanReword) {
    bar.SetFillAmount(std::max(0.0f, bar.fillAmount() - DecrieaseFuleValueByTime / 100));
    return;
  }
  Timer_ -= AddedFuelValue;
  bar.SetFillAmount(std::min(1.0f, bar.fillAmount() + NewEnergyMeaterPowerUpValue));
  AddFuleCanReword = false;
}

void Photon_SceneManager::AlertBeforeGameOver() {
  const bool low = NewEnergyMeaterCell->fillAmount() <= kLowEnergy;
  NewEnergyCycle->color = low ? kAlarm : cycleColour;
  NewEnergyMeaterCell->color = low ? kAlarm : barColour;
  if (!AlertEnergyImage) return;
  if (!low) {
    AlertEnergyImage->gameObject().SetActive(false);
    return;
  }
  // The pulse runs to its end before the next one starts, so a low meter
  // blinks instead of restarting its alert every step.
  if (!AlertEnergyImage->gameObject().activeSelf()) Pulse(*AlertEnergyImage);
}

// Shared by both alerts, whose callers use the object's active flag as the sign that a pulse is
// still running. Alpha and scale are reset first because the previous pulse changed them. The
// image is hidden after half a second, before the one-second fade is done.
void Photon_SceneManager::Pulse(Image& image) {
  image.gameObject().SetActive(true);
  image.color.a = 1;
  image.transform().localScale = Vector3::one();
  DOScale(image.transform(), 100, 3);
  DOFade(image, 0, 1);
  StartCoroutine(WaitForXSecondsToDisableAlerts(&image));
}

// The image is passed as a Ref by value, since the coroutine outlives the call that started it and
// the image may be gone when it resumes.
Routine Photon_SceneManager::WaitForXSecondsToDisableAlerts(Ref<Image> image) {
  co_await WaitForSeconds(0.5f);
  if (image) image->gameObject().SetActive(false);
}

void Photon_SceneManager::SetGameOver() {
  // The bar need not reach zero: anything under kEmpty ends the race, while exactly 0.05 does not.
  if (NewEnergyMeaterCell->fillAmount() >= kEmpty || !gameoverforonce) return;
  EndRace(true);
}

void Photon_SceneManager::AlertForNewFixCar(bool alert) {
  if (!AlertFixCarImage) return;
  if (!alert) {
    AlertFixCarImage->gameObject().SetActive(false);
    return;
  }
  if (!AlertFixCarImage->gameObject().activeSelf()) Pulse(*AlertFixCarImage);
}

void Photon_SceneManager::GameOverForNewFixCar() {
  if (!gameoverforonce) return;
  // Ending by damage leaves the sound of the other cars playing; running out of energy stops it.
  EndRace(false);
}

void Photon_SceneManager::EndRace(bool stopTrafficSound) {
  gameoverforonce = false;
  PlayerPrefs::SetString(keys::IsGameOverHappened, prefs::kTrue);
  Debug::Log("The race is over at distance " + std::to_string(Photon_ScoreManager::CurrentDistanceTraveled));
  // The scene must have a live CarGameObjectHolder, both here and when GameOverCoro resumes.
  CarGameObjectHolder& holder = *CarGameObjectHolder::inst;
  SetShown(holder.GameShowenCounter, false);
  if (sound_switches::IsOn(keys::OnOff_MusicBGGame) && holder.BreakCrashedSound) holder.BreakCrashedSound->Play();
  if (holder.CarEngineBackSound) holder.CarEngineBackSound->Stop();
  if (stopTrafficSound && holder.OtherCarsBackgroundMusic) holder.OtherCarsBackgroundMusic->Stop();
  SetShown(holder.ButtonLeft, false);
  SetShown(holder.ButtonRight, false);
  StartCoroutine(GameOverCoro());
}

Routine Photon_SceneManager::GameOverCoro() {
  co_await WaitForSeconds(2);
  CarGameObjectHolder& holder = *CarGameObjectHolder::inst;
  if (holder.GameOverRoad) {
    // Disabling the script stops its Update, and with it the scrolling and the dial.
    if (auto* road = holder.GameOverRoad->GetComponent<Photon_Background_Road>()) road->SetEnabled(false);
    holder.GameOverRoad->transform.localPosition = {0, 0, -0.5f};
  }
  for (GameObject* car : GameObject::FindGameObjectsWithTag(run_tags::TrafficCar)) Destroy(*car);
  // Opening the panel is also the signal for Photon_ScoreManager, which watches for its high-score
  // label to become active before it fixes and sends the score.
  SetShown(holder.GameOverPanel, true);
  CarGameObjectHolder::CarReparePersantage = 0;
  SetShown(holder.PauseButton, false);
  Photon_ScoreManager::GameOver();
}

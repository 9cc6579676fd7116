/*
 * Runs the race from start to result. Cars report crashes through CarCrashed; the first report
 * sets deciding_ and schedules ShowResult, which stops both cars and the road, compares their
 * clocks and opens the result panel. winner_ stays -1 until then, and Pause_Button relies on that.
 * Restart and home both go through Leave, which undoes the pause and road switches before loading
 * a scene.
 */
#include "twoplayer/TwoPlayerRace.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "prefs/Consts.h"
#include "prefs/Keys.h"
#include "run/RoadRider.h"
#include "run/RunTags.h"
#include "run/TestMovement.h"
#include "twoplayer/TwoPlayerCar.h"

using namespace engine;

// Invoke finds these methods by name, so the strings must match the ones passed to it below.
TwoPlayerRace::TwoPlayerRace() {
  RegisterOperation("ShowResult", &TwoPlayerRace::ShowResult);
  RegisterOperation("StartTraffic", &TwoPlayerRace::StartTraffic);
}

void TwoPlayerRace::Start() {
  Time::timeScale = 1;
  // The road runs while the run state flag says a run is being driven.
  PlayerPrefs::SetString(prefs::keys::IsGameOverHappened, prefs::kFalse);
  // The two players' cars pass through each other: each dodges the traffic
  // on its own.
  if (cars.size() == 2 && cars[0] && cars[1]) {
    // Collisions are ignored pair by pair, so cars with 2 and 3 colliders need 6 calls.
    for (auto* a : cars[0]->gameObject().GetComponents<Collider>()) {
      for (auto* b : cars[1]->gameObject().GetComponents<Collider>()) Physics::IgnoreCollision(*a, *b);
    }
  }
  if (ResultPanel) ResultPanel->SetActive(false);
  if (PauseMenu) PauseMenu->SetActive(false);
  if (TrafficSpawner) Invoke("StartTraffic", TrafficStartDelay);
}

void TwoPlayerRace::StartTraffic() {
  // A crash before the delay is over leaves the spawner off for good.
  if (TrafficSpawner && !deciding_) TrafficSpawner->SetActive(true);
}

void TwoPlayerRace::Update() {
  for (size_t i = 0; i < cars.size() && i < DistanceTexts.size(); ++i) {
    if (cars[i] && DistanceTexts[i]) DistanceTexts[i]->text = std::to_string(cars[i]->distance());
  }
}

void TwoPlayerRace::CarCrashed(TwoPlayerCar&) {
  // A second crash inside the delay must not schedule another result. It still counts, because
  // that car's clock has stopped: crashes at 20 s and 21 s give player 2 the win.
  if (deciding_) return;
  deciding_ = true;
  Invoke("ShowResult", ResultDelay);
}

void TwoPlayerRace::ShowResult() {
  for (auto& car : cars) {
    if (car) car->StopDriving();
  }
  StopTheRoad();
  const float first = cars.at(0)->Timer, second = cars.at(1)->Timer;
  // Compares the exact clocks, not the whole seconds shown: 12.9 against 12.1 reads 12 and 12, yet
  // player 1 wins.
  winner_ = first > second ? 1 : second > first ? 2 : 0;
  for (size_t i = 0; i < WinnerMessages.size(); ++i) {
    if (WinnerMessages[i]) WinnerMessages[i]->SetActive(static_cast<int>(i) == winner_);
  }
  for (size_t i = 0; i < cars.size() && i < ResultDistanceTexts.size(); ++i) {
    if (ResultDistanceTexts[i]) ResultDistanceTexts[i]->text = std::to_string(cars[i]->distance());
  }
  if (PauseButton) PauseButton->SetActive(false);
  if (ResultPanel) ResultPanel->SetActive(true);
}

void TwoPlayerRace::Pause_Button() {
  // Pausing is still possible between the crash and the result, as winner_ is -1 until ShowResult.
  if (winner_ >= 0) return;
  Time::timeScale = 0;
  if (PauseButton) PauseButton->SetActive(false);
  if (PauseMenu) PauseMenu->SetActive(true);
}

void TwoPlayerRace::Resume_Button() {
  Time::timeScale = 1;
  if (PauseMenu) PauseMenu->SetActive(false);
  if (PauseButton) PauseButton->SetActive(true);
}

void TwoPlayerRace::StopTheRoad() {
  if (TestMovement::inst) TestMovement::inst->isPauseGame = true;
  RoadRider::TrafficPaused = true;
  RoadRider::ItemsPaused = true;
  for (GameObject* car : GameObject::FindGameObjectsWithTag(run_tags::TrafficCar)) {
    if (auto* body = car->GetComponent<RigidbodyBase>()) body->constraints = RigidbodyConstraints::FreezeAll;
  }
  // The older spawner ignores the run state flag: it stops by going.
  if (TrafficSpawner) Destroy(*TrafficSpawner);
}

void TwoPlayerRace::Restart_Button() { Leave(SceneManager::activeSceneName()); }

void TwoPlayerRace::Home_Button() { Leave("MainMenu"); }

void TwoPlayerRace::Leave(const std::string& scene) {
  // Time scale and the traffic switches are static, not members of this race, so they are put back
  // before the next scene loads.
  Time::timeScale = 1;
  RoadRider::TrafficPaused = false;
  RoadRider::ItemsPaused = false;
  if (TestMovement::inst) TestMovement::inst->isPauseGame = false;
  SceneManager::LoadScene(scene);
}

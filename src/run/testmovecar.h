#pragma once
// The player's car in the single-player run: it owns the run clock, records
// the lane it is in, applies the pickups it drives through and runs the
// crash sequence, which ends in a free continue, a continue offer or a game
// over. Statics outlive the scene, so the clock survives the reload by which
// a continue resumes the run.
//
// Scene data (set by the scene builder): boundary, CarMusicBackSound,
// CarEngineBackSound, OtherCarsBackgroundMusic, CrashSound,
// OilSlipperyAnimator (bool parameters "IsGameOver" and "IsSlippery"),
// GameOverPanel, PauseButton, GameShowenCounter, GameOverWall, ContinuePanel;
// optionally BikeTilt, CarTilt, forceApplied. The car's object carries the
// tag "Player", a Rigidbody and a solid collider; the lane volumes, pickups,
// traffic and obstacles are found by their tags.
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animator.h"
#include "run/Boundary.h"
#include "platform/state/ProcessState.h"

class testmovecar : public engine::Script<testmovecar> {
 public:
  float speed = 0;
  float tilt = 0;
  float BikeTilt = 6;
  float CarTilt = 3;
  Boundary boundary;
  engine::Ref<engine::Rigidbody> rigidbody;
  float forceApplied = 500;
  engine::Ref<engine::AudioSource> CarMusicBackSound;
  engine::Ref<engine::AudioSource> CarEngineBackSound;
  engine::Ref<engine::AudioSource> OtherCarsBackgroundMusic;
  std::vector<engine::Ref<engine::AudioSource>> CrashSound;
  engine::Ref<engine::Animator> OilSlipperyAnimator;
  engine::Ref<engine::GameObject> GameOverPanel;
  engine::Ref<engine::GameObject> PauseButton;
  engine::Ref<engine::GameObject> GameShowenCounter;
  // Entry i is true while the car is in the lane volume "Way<i+1>".
  std::vector<bool> Ways = std::vector<bool>(5, false);
  engine::Ref<engine::GameObject> GameOverWall;
  engine::Ref<engine::GameObject> ContinuePanel;
  int selectedcar = 0;
  // The run clock in seconds of game time; Timer2 gives the distance.
  float Timer_ = 0;
  float Timer2 = 0;
  // Cleared by the first crash; collisions and triggers are ignored after it.
  bool DoGameOverTweeningForOnce = true;

  static inline engine::Ref<testmovecar> inst;
  // Clock values the next run scene starts with.
  static inline float SavedTimer1 = 0;
  static inline float SavedTimer2 = 0;
  static inline float CarReparePersantage = 0;
  static inline int DamageTolerance_WithOtherCars = 10;
  static inline int CarFix_WithOtherCars = 10;
  static inline int OilViscosity_WithOtherCars = 5;
  static inline int FulePowerValue_Order_WithOtherCars = 2;
  static inline float DecrieaseFuleValueByTime = 0.06f;
  static inline float FULEMETER_Fule_Decrise_speed = 1;
  static inline float AddedFuelValue = 0;
  static inline float AddedFuelValue_BAR = 0;
  static inline bool AddFuleCanReword = false;
  static inline std::string Movement_Direction = "N";
  // What every restart and home does to it.
  static void ResetMovementDirection();

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(engine::Collision& collision) override;

  // Loads the selected car's abilities into the statics, with its fuel class.
  static void ChangeCarAbilitiesFeatures();
  // Keeps the clock for the next run scene (whole seconds).
  static void SetTimer(int timer1, int timer2);
  float getTimer1() const { return Timer_; }
  float getTimer2() const { return Timer2; }

  // The three outcomes of a crash.
  void SetGameOver();
  void ContinueTheGame();
  void Free_ContinueTheGame();
  void StopEveryMovingObjectWhenGameOver();

  engine::Routine SpeedUpForXSeconds(float duration);
  engine::Routine WaitForXSecondAndStopTweening(float time, engine::Ref<engine::GameObject> other);
  engine::Routine GameOverCoro();

 private:
  void CrashIntoTraffic(engine::GameObject& other);
  void CrashIntoObstacle(engine::GameObject& other);
  void FinishCrash(engine::GameObject& other);
  void ChooseOutcome();
  void ShowStoppedCar();
  void StopDrivingSounds();
  static void FreezeBody(engine::GameObject& object);
  // The crashed-into traffic car's own speed, or a road item's.
  static void StopOwnSpeed(engine::GameObject& object);
 private:
  static inline const engine::StaticValues statics_{inst, SavedTimer1, SavedTimer2, CarReparePersantage, DamageTolerance_WithOtherCars, CarFix_WithOtherCars, OilViscosity_WithOtherCars, FulePowerValue_Order_WithOtherCars, DecrieaseFuleValueByTime, FULEMETER_Fule_Decrise_speed, AddedFuelValue, AddedFuelValue_BAR, AddFuleCanReword, Movement_Direction};
};

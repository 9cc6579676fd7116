#pragma once
// The race clock, the energy meter and its alert, the repair alert and the
// game-over sequence of the online race. Each physics step the clock runs
// (the distance is its whole seconds), the meter drains by the car's fuel
// class, a picked-up can refills it, and an empty meter ends the race; the
// repair dial ends it on too much damage. Both ends share one once-flag,
// and the clock and the drain stop at the race's end, so the game-over
// routine, its crash sound and its panel come once and the distance sent
// to the other phone is the distance at the end.
//
// Scene data: NewEnergyCycle, NewEnergyMeaterCell (the meter's ring and its
// filled bar: its fill amount is the energy), AlertEnergyImage,
// AlertFixCarImage.
#include <array>

#include "platform/core/Ref.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/state/ProcessState.h"
#include "platform/ui/Image.h"

class Photon_SceneManager : public engine::Script<Photon_SceneManager> {
 public:
  float Timer2 = 0;
  float Timer_ = 0;
  engine::Ref<engine::Image> NewEnergyCycle;
  engine::Ref<engine::Image> NewEnergyMeaterCell;
  engine::Ref<engine::Image> AlertEnergyImage;
  engine::Ref<engine::Image> AlertFixCarImage;
  // Set while the race is being driven; cleared by whichever end comes first.
  bool gameoverforonce = true;
  // The meter's own colours, shown while the energy is not low (untinted).
  engine::Color cycleColour = engine::Color::white();
  engine::Color barColour = engine::Color::white();

  static inline bool AddFuleCanReword = false;
  static inline float AddedFuelValue = 0;
  static inline float AddedFuelValue_BAR = 0;
  static inline float DecrieaseFuleValueByTime = 0.06f;
  static inline float FULEMETER_Fule_Decrise_speed = 1;
  static inline std::array<int, 3> Array_AddedFuelValues{};
  static inline std::array<int, 3> Array_AddedFuelValues_BAR{};
  static inline int DamageTolerance_WithOtherCars = 10;
  static inline int CarFix_WithOtherCars = 10;
  static inline int OilViscosity_WithOtherCars = 5;
  static inline int FulePowerValue_Order_WithOtherCars = 2;
  static inline float NewEnergyMeaterPowerUpValue = 0.15f;
  static inline engine::Ref<Photon_SceneManager> inst;

  void Start() override;
  void FixedUpdate() override;

  static void ChangeCarAbilitiesFeatures();
  void FuelCanRewardByType();
  void AlertBeforeGameOver();
  void SetGameOver();
  void AlertForNewFixCar(bool alert);
  void GameOverForNewFixCar();
  bool raceIsOver() const { return !gameoverforonce; }

 private:
  // The end of the race, from either cause: once.
  void EndRace(bool stopTrafficSound);
  engine::Routine GameOverCoro();
  engine::Routine WaitForXSecondsToDisableAlerts(engine::Ref<engine::Image> image);
  void Pulse(engine::Image& image);
  static inline const engine::StaticValues statics_{
      AddFuleCanReword, AddedFuelValue, AddedFuelValue_BAR, DecrieaseFuleValueByTime, FULEMETER_Fule_Decrise_speed,
      Array_AddedFuelValues, Array_AddedFuelValues_BAR, DamageTolerance_WithOtherCars, CarFix_WithOtherCars,
      OilViscosity_WithOtherCars, FulePowerValue_Order_WithOtherCars, NewEnergyMeaterPowerUpValue, inst};
};

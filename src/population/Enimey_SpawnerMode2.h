#pragma once
// The traffic spawner of the single-player runs and of the online race. In
// every scene but the race it draws a wave every 2.4 s: nothing (10 %), two
// cars in different lanes (30 %) or one car (60 %). In the race the master
// draws one car every 4 s and a pair every 7 s and shares them; the other phone places what it last
// received (the hand-over keys). Once the run stops it cancels its timers
// for good.
//
// Scene data: itemPositions, Cars_Enimey (traffic car templates); optionally
// StartInstantiateObjects (start delays of the timers, seconds).
#include <optional>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/random/Random.h"
#include "population/SpwonItemPositions.h"
#include "platform/state/ProcessState.h"

class Enimey_SpawnerMode2 : public engine::Script<Enimey_SpawnerMode2> {
 public:
  engine::Ref<SpwonItemPositions> itemPositions;
  std::vector<engine::Ref<engine::GameObject>> Cars_Enimey;
  // Position of the last car placed by the shared paths.
  float position_x = 0;
  float position_y = 0;
  std::vector<float> StartInstantiateObjects{0, 4, 10};
  // Draws the wave size; made before the first frame.
  std::optional<engine::FreshRandom> random_;
  int EnterSpwonerCounter = 0;
  // Lanes and positions of the last wave.
  int SpawnedCar_Position1 = 0;
  int SpawnedCar_Position2 = 0;
  int SpawnedCar_Position3 = 0;
  engine::Vector3 V2_SpawnedCar_Position1;
  engine::Vector3 V2_SpawnedCar_Position2;
  engine::Vector3 V2_SpawnedCar_Position3;

  // z angle (degrees) of every car created.
  static inline float EnimeyWalkMode = 0;
  // Weights of the three bands of a wave draw: nothing, two cars, one car.
  static inline int RATIO_CHANCE_ThreeCars = 10;
  static inline int RATIO_CHANCE_TwoCars = 30;
  static inline int RATIO_CHANCE_OneCar = 60;
  static inline int RATIO_TOTAL = RATIO_CHANCE_ThreeCars + RATIO_CHANCE_TwoCars + RATIO_CHANCE_OneCar;
  // The spawner of the current scene.
  static inline engine::Ref<Enimey_SpawnerMode2> ES;
  // Lane of the second car of the last shared pair.
  static inline int randomPosition = 0;

  Enimey_SpawnerMode2();

  void Start() override;

  // Timer callbacks.
  void SpawnCarContinues();
  void SpawonRatio();

  void SpawnOneCar();
  void SpawnTwoCars();
  void SpawnThreeCars();

  // Uniform over 0 to n - 1 without the values of `excluded` (ascending,
  // distinct), from a new generator each call.
  static int random_except_list(int n, const std::vector<int>& excluded);
  // Position of the second car of a shared pair whose first car is in `lane`
  // ((0, 0) for a lane outside 0 to 3).
  engine::Vector2 position_Two_Cars(int lane);

  // Stopping is done by the run state flag, so there is nothing to stop here.
  void StopInvoking();
  // Registers the wave timer again: first delay, then every 1.4 s.
  void ResumeInvoking();

 private:
  int DrawTemplate() const;
  engine::Vector3 SpawnPoint(int lane) const;
  void Place(int carTemplate, engine::Vector3 position);
  void SpawnSharedCar();
 private:
  static inline const engine::StaticValues statics_{EnimeyWalkMode, RATIO_CHANCE_ThreeCars, RATIO_CHANCE_TwoCars, RATIO_CHANCE_OneCar, RATIO_TOTAL, ES, randomPosition};
};

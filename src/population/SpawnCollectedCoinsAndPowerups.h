#pragma once
// The spawner of coins, coin shapes and speed-ups: a coin every 3.5 s, a
// coin shape every 5.5 s and a speed-up every 10 s, at the spawn points (the
// last one left out on a three-lane road). In the online race the master
// draws the lane and shares it. Once the run stops, coin ticks are skipped
// and the speed-up tick cancels all three timers.
//
// Scene data: itemPositions, CollectedCoins, CollectedCoinsOtherShapes,
// SpeedUpPowerups, StartInstantiateObjects (start delays of the coin,
// speed-up and coin-shape timers: the scene supplies all three).
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "population/SpwonItemPositions.h"
#include "platform/state/ProcessState.h"

class SpawnCollectedCoinsAndPowerups : public engine::Script<SpawnCollectedCoinsAndPowerups> {
 public:
  engine::Ref<SpwonItemPositions> itemPositions;
  engine::Ref<engine::GameObject> CollectedCoins;
  std::vector<engine::Ref<engine::GameObject>> CollectedCoinsOtherShapes;
  engine::Ref<engine::GameObject> SpeedUpPowerups;
  std::vector<float> StartInstantiateObjects{3.5f, 7.5f};

  // Periods of the three timers (s); the other phone of the online race
  // reads them to tell which spawn a shared x belongs to.
  static constexpr float kCoinPeriod = 3.5f;
  static constexpr float kSpeedUpPeriod = 10;
  static constexpr float kCoinShapePeriod = 5.5f;
  static inline engine::Ref<SpawnCollectedCoinsAndPowerups> inst;

  SpawnCollectedCoinsAndPowerups();

  void Start() override;

  // Timer callbacks.
  void InstantiateCollectedOneCoins();
  void InstantiateSpeedUpPowerups();
  void InstantiateCollectedCoinsOtherShapes();

  // Stopping is done by the run state flag, so there is nothing to stop here.
  void StopInvoking();
  // Registers the coin timer under "InstantiateCollectedCoins" every 3.5 s
  // (a name no operation answers to, so coins do not come back) and the
  // speed-up timer every 20 s.
  void ResumeInvoking();

 private:
  // A road item at a spawn point (the last left out on three lanes).
  void PlaceOnTheRoad(const engine::GameObject& original, engine::Vector3 eulerAngles);
  // The online race: the master's drawn lane, or the last one it shared.
  void PlaceShared(const engine::GameObject& original);
 private:
  static inline const engine::StaticValues statics_{inst};
};

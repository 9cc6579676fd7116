#pragma once
// The older traffic spawner: fixed lane x positions (narrower in
// "BluetoothInverseMode", which it also spawns for half as often). Each tick
// a first car (template 0 four times in five, sometimes none) and always a
// second car beside it, both turned to face down the road. It ignores the
// run state flag, so a scene that uses it stops it by removing its object.
//
// Scene data: Cars_Enimey (at least 5 templates); the spawner's own y is
// the spawn height.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/state/ProcessState.h"

class Enimey_Spawner : public engine::Script<Enimey_Spawner> {
 public:
  std::vector<engine::Ref<engine::GameObject>> Cars_Enimey;
  // Lane x positions, right to left; set before the first frame.
  std::vector<float> spawn_positions_X;
  // Position of the last first car's lane.
  float position_x = 0;
  float position_y = 0;

  static inline engine::Ref<Enimey_Spawner> ES;
  // Lane of the last second car.
  static inline int randomPosition = 0;

  Enimey_Spawner();

  void Start() override;
  // Timer callback: one tick.
  void SpawonRatio();
  // Position of the second car beside a first car in `lane` ((0, 0) for a
  // lane outside 0 to 3).
  engine::Vector2 position_Two_Cars(int lane);

 private:
  // The first car's template, or -1 for none this tick.
  static int DrawFirstTemplate();
  void Place(int carTemplate, engine::Vector2 position);
 private:
  static inline const engine::StaticValues statics_{ES, randomPosition};
};

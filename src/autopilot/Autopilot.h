#pragma once
// The demo driver: steers the player's car through the same touch input a
// player uses (in a two-player scene, the second player's car, with a
// finger on that player's half of the screen; in the online race, this
// phone's car, by holding its left or right steering button). Each frame it rates the lanes of the current layout by what
// comes down them (traffic, obstacles and oil to avoid, coins and speed-ups
// to take), picks the best lane it can still reach, and drags its finger
// towards it at a thumb's pace. It serves as the game's demo mode and lets
// long runs, soak tests and benchmarks play without a person. Before an
// online race it presses through the lobbies (LobbyPilot).
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/state/ProcessState.h"

namespace autopilot {

class Autopilot {
 public:
  // Steers from the input moment of every frame from now on.
  static void Install();
  // One decision: queues this frame's touch events (called by the hook).
  static void Steer();
  static void Reset();

 private:
  static inline std::optional<engine::Vector2> finger_;  // screen position while down
  static inline int fingerId_ = 0;
  static inline int targetLane_ = -1;
  static inline float fingerToCar_ = 0;  // world x offset taken when the finger went down
  // The race's steering button held (1 right, -1 left, 0 none).
  static inline int heldButton_ = 0;
 private:
  static void SteerRaceCar(const std::vector<float>& scores, const std::vector<float>& laneX, float carX);
  static void HoldButton(int side);
  static inline const engine::StaticValues statics_{finger_, fingerId_, targetLane_, fingerToCar_, heldButton_};
};

}  // namespace autopilot

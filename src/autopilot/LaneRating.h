#pragma once
// How good each lane is for the next seconds of road, seen from the car.
#include <vector>

#include "platform/core/Math.h"

namespace autopilot {

struct RoadThing {
  engine::Vector2 position;
  engine::Vector2 halfSize;
  float closingSpeed;  // how fast it comes down towards the car (units/s)
  enum class Kind { Danger, Slippery, Reward } kind;
};

struct LaneRatingInput {
  std::vector<float> laneX;  // the lanes of the layout, right to left
  float carX = 0;
  float carY = 0;
  engine::Vector2 carHalfSize{0.5f, 1};
  float steerSpeed = 10;  // units per second the car can move sideways
  std::vector<RoadThing> things;
};

// A score per lane (higher is better). The car's way to each lane is played
// forward in small steps against where everything will be: a lane whose way
// meets traffic or an obstacle soon scores very low, oil costs less, coins
// and speed-ups on the way add a little.
std::vector<float> RateLanes(const LaneRatingInput& in);

}  // namespace autopilot

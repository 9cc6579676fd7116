#pragma once
// How good each lane is for the next seconds of road, seen from the car.
#include <vector>

#include "platform/core/Math.h"

namespace autopilot {

struct RoadThing {
  engine::Vector2 position;
  float halfWidth;
  float closingSpeed;  // how fast it comes down towards the car (units/s)
  enum class Kind { Danger, Slippery, Reward } kind;
};

struct LaneRatingInput {
  std::vector<float> laneX;  // the lanes of the layout, right to left
  float carX = 0;
  float carY = 0;
  float carHalfWidth = 0.5f;
  float carHalfLength = 1;
  float steerSpeed = 10;  // units per second the car can move sideways
  std::vector<RoadThing> things;
};

// A score per lane (higher is better); a lane that cannot be reached in
// time or is about to be hit scores very low.
std::vector<float> RateLanes(const LaneRatingInput& in);

}  // namespace autopilot

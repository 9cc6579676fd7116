#include "autopilot/LaneRating.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace autopilot {

namespace {
constexpr float kLookahead = 3.0f;  // seconds of road ahead that count
constexpr float kStep = 0.05f;
constexpr float kMargin = 0.15f;     // room kept around dangers
constexpr float kHitPenalty = 1000;
constexpr float kSlipPenalty = 300;
constexpr float kReward = 40;
constexpr float kMovePenalty = 2;  // per unit moved: prefer staying put

bool TouchesAcross(float carX, const LaneRatingInput& in, const RoadThing& t, float margin) {
  return std::fabs(carX - t.position.x) < in.carHalfSize.x + t.halfSize.x + margin;
}
bool TouchesAlong(const LaneRatingInput& in, const RoadThing& t, float thingY, float margin) {
  return std::fabs(in.carY - thingY) < in.carHalfSize.y + t.halfSize.y + margin;
}
float MarginOf(const RoadThing& t) { return t.kind == RoadThing::Kind::Danger ? kMargin : 0; }

// The moments of the look-ahead, counted the way they always were: by
// adding the step, so that the last one falls where it did.
const std::vector<float>& Moments() {
  static const std::vector<float> moments = [] {
    std::vector<float> out;
    for (float t = 0; t <= kLookahead; t += kStep) out.push_back(t);
    return out;
  }();
  return moments;
}
}  // namespace

std::vector<float> RateLanes(const LaneRatingInput& in) {
  // Whether a thing is level with the car at a moment does not depend on
  // the lane: it is worked out once for every moment, and each lane only
  // looks across at the things level with it. The things level at moment m
  // are level[levelStart[m]] up to level[levelStart[m + 1]], in their order.
  const std::vector<float>& moments = Moments();
  const size_t count = in.things.size();
  std::vector<size_t> level;
  std::vector<size_t> levelStart(moments.size() + 1);
  for (size_t m = 0; m < moments.size(); ++m) {
    levelStart[m] = level.size();
    for (size_t i = 0; i < count; ++i) {
      const RoadThing& thing = in.things[i];
      if (TouchesAlong(in, thing, thing.position.y - thing.closingSpeed * moments[m], MarginOf(thing))) {
        level.push_back(i);
      }
    }
  }
  levelStart[moments.size()] = level.size();

  std::vector<float> scores(in.laneX.size(), 0);
  std::vector<char> met(count);
  for (size_t lane = 0; lane < in.laneX.size(); ++lane) {
    const float target = in.laneX[lane];
    float score = -kMovePenalty * std::fabs(target - in.carX);
    std::fill(met.begin(), met.end(), 0);
    for (size_t m = 0; m < moments.size(); ++m) {
      if (levelStart[m] == levelStart[m + 1]) continue;  // nothing level with the car then
      const float t = moments[m];
      const float travel = std::fmin(std::fabs(target - in.carX), in.steerSpeed * t);
      const float carX = in.carX + (target > in.carX ? travel : -travel);
      const float weight = 1 + (kLookahead - t);  // sooner is worse
      for (size_t k = levelStart[m]; k < levelStart[m + 1]; ++k) {
        const size_t i = level[k];
        if (met[i]) continue;
        const RoadThing& thing = in.things[i];
        if (!TouchesAcross(carX, in, thing, MarginOf(thing))) continue;
        met[i] = 1;
        switch (thing.kind) {
          case RoadThing::Kind::Danger: score -= kHitPenalty * weight; break;
          case RoadThing::Kind::Slippery: score -= kSlipPenalty * weight; break;
          case RoadThing::Kind::Reward: score += kReward; break;
        }
      }
    }
    scores[lane] = score;
  }
  return scores;
}

}  // namespace autopilot

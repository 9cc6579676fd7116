#include "autopilot/LaneRating.h"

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

bool Touches(float carX, float carY, const LaneRatingInput& in, const RoadThing& t, float thingY, float margin) {
  return std::fabs(carX - t.position.x) < in.carHalfSize.x + t.halfSize.x + margin &&
         std::fabs(carY - thingY) < in.carHalfSize.y + t.halfSize.y + margin;
}
}  // namespace

std::vector<float> RateLanes(const LaneRatingInput& in) {
  std::vector<float> scores(in.laneX.size(), 0);
  for (size_t lane = 0; lane < in.laneX.size(); ++lane) {
    const float target = in.laneX[lane];
    float score = -kMovePenalty * std::fabs(target - in.carX);
    std::vector<bool> met(in.things.size(), false);
    for (float t = 0; t <= kLookahead; t += kStep) {
      const float travel = std::fmin(std::fabs(target - in.carX), in.steerSpeed * t);
      const float carX = in.carX + (target > in.carX ? travel : -travel);
      const float weight = 1 + (kLookahead - t);  // sooner is worse
      for (size_t i = 0; i < in.things.size(); ++i) {
        if (met[i]) continue;
        const RoadThing& thing = in.things[i];
        const float thingY = thing.position.y - thing.closingSpeed * t;
        const bool danger = thing.kind == RoadThing::Kind::Danger;
        if (!Touches(carX, in.carY, in, thing, thingY, danger ? kMargin : 0)) continue;
        met[i] = true;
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

#include "autopilot/LaneRating.h"

#include <algorithm>
#include <cmath>

namespace autopilot {

namespace {
constexpr float kLookahead = 4.0f;    // seconds of road ahead that count
constexpr float kHitPenalty = 1000;
constexpr float kSlipPenalty = 300;
constexpr float kReward = 40;
constexpr float kMovePenalty = 2;     // per unit moved: prefer staying put

bool Overlaps(float a, float aHalf, float b, float bHalf) { return std::fabs(a - b) < aHalf + bHalf; }

// Seconds until `thing` reaches the car's front, or a negative value when it
// is already level with or behind the car.
float TimeToReach(const RoadThing& thing, const LaneRatingInput& in) {
  const float gap = thing.position.y - (in.carY + in.carHalfLength);
  if (thing.position.y < in.carY - in.carHalfLength - 1.5f) return -1;  // passed
  if (gap <= 0) return 0;
  return thing.closingSpeed > 0 ? gap / thing.closingSpeed : kLookahead * 10;
}
}  // namespace

std::vector<float> RateLanes(const LaneRatingInput& in) {
  std::vector<float> scores(in.laneX.size(), 0);
  for (size_t lane = 0; lane < in.laneX.size(); ++lane) {
    const float target = in.laneX[lane];
    const float travel = std::fabs(target - in.carX);
    float score = -kMovePenalty * travel;
    for (const RoadThing& t : in.things) {
      const float when = TimeToReach(t, in);
      if (when < 0 || when > kLookahead) continue;
      // Where the car will be when the thing arrives, moving towards the lane.
      const float reach = std::min(travel, in.steerSpeed * when);
      const float carAt = in.carX + (target > in.carX ? reach : -reach);
      const bool inTheWay = Overlaps(carAt, in.carHalfWidth, t.position.x, t.halfWidth) ||
                            Overlaps(target, in.carHalfWidth, t.position.x, t.halfWidth);
      if (!inTheWay) continue;
      const float urgency = 1 + (kLookahead - when);
      switch (t.kind) {
        case RoadThing::Kind::Danger: score -= kHitPenalty * urgency; break;
        case RoadThing::Kind::Slippery: score -= kSlipPenalty * urgency; break;
        case RoadThing::Kind::Reward: score += kReward; break;
      }
    }
    scores[lane] = score;
  }
  return scores;
}

}  // namespace autopilot

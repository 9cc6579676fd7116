#pragma once
// The geometry and pace of the single-player run, in world units (the art
// is drawn at 100 pixels per unit and the road at 1.1 times that).
//
// Lanes are 1.76 units wide. Index 0 is the rightmost lane. A lane position
// j is shared by the lane marker j (the player's lane targets and drag
// limits), the traffic lane volume j and the spawn point j:
//   three lanes  1.76, 0, -1.76, then -1.76 again: position 3 is the left
//                drag limit, so the car reaches both outer lane centres
//                alike; a pair of traffic cars drawn into positions 2 and 3
//                lands on itself and clears away, as cars created on an
//                unseen car do.
//   four lanes   2.64, 0.88, -0.88, -2.64, and the left limit -2.65.
// Lane 5 ("Way5", "Track5") is parked off the road: no layout has it.
//
// Pace: the road is a ring of three pieces, each four tiles (44 units)
// tall and overlapping the next by one tile, so that a piece put back on top
// never leaves a gap and the overlapping tiles are the same picture. The
// road starts at 8 units/s and ramps to 13 within about two seconds (while
// the car glides in); each recycled piece adds 0.3. It widens to four lanes
// after about 28 s and first changes its pictures after about 69 s; by 100 s
// it runs at about 32 units/s.
#include <array>

#include "platform/core/Math.h"

namespace scenes::run_layout {

inline constexpr float kRoadScale = 1.1f;
inline constexpr float kPieceHeight = 44.0f;
inline constexpr float kPieceSpacing = kPieceHeight - 11.0f;
inline constexpr int kPieceCount = 3;
inline constexpr float kFirstPieceY = -5.0f;
// A piece whose centre reaches this is recycled to the top of the ring.
inline constexpr float kRecycleY = kFirstPieceY - kPieceSpacing;
inline constexpr float kTopY = kRecycleY + kPieceCount * kPieceSpacing;

inline constexpr float kStartSpeed = 8;
inline constexpr float kStartupSpeedLimit = 13;

inline constexpr int kPositions = 5;
inline constexpr std::array<float, kPositions> kThreeLaneX{1.76f, 0.0f, -1.76f, -1.76f, -1.76f};
inline constexpr std::array<float, kPositions> kFourLaneX{2.64f, 0.88f, -0.88f, -2.64f, -2.65f};
inline constexpr int kTrafficLanes = 4;  // lane volumes and spawn points
inline constexpr float kParkedLaneX = -30;

inline constexpr float kCarRestY = -6.0f;    // the player's car, near the bottom
inline constexpr float kSpawnY = 14.0f;      // above the top of the screen
inline constexpr float kLaneVolumeWidth = 0.6f;
inline constexpr float kLaneVolumeHeight = 44.0f;

// Invisible walls along the road's edges.
inline constexpr float kThreeLaneWallX = 3.6f;
inline constexpr float kFourLaneWallX = 4.5f;
inline constexpr float kWallWidth = 0.4f;

// The visible road, for the on-screen zone (camera size 10 at four lanes).
inline constexpr engine::Vector2 kScreenZone{12.0f, 20.0f};
// The wall shown at a crash sits across the road just above the screen.
inline constexpr float kGameOverWallY = 12.0f;

}  // namespace scenes::run_layout

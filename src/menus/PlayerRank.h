#pragma once
// The player's rank, derived from the best distance: seven levels, each up
// to its threshold (inclusive); the top level has no upper bound.
#include <array>
#include <string>

namespace menus {

// The thresholds of levels 1 to 6 in distance units; the seventh entry
// (Master Guru's 2000) is kept with them but bounds nothing.
using RankThresholds = std::array<int, 7>;
inline constexpr RankThresholds kDefaultRankThresholds{100, 300, 500, 700, 1000, 1500, 2000};

// 1 to 7.
int RankLevelOf(int bestDistance, const RankThresholds& thresholds);

// The rank's name as shown: upper-cased English, or Arabic in logical order
// (the caller shapes it). Level outside 1..7: empty.
std::string RankName(int level, int languageIndex);

// The progress shown for a level: 14 per level, so the top shows 98.
int RankProgressPercent(int level);

}  // namespace menus

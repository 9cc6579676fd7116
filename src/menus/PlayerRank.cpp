/*
 * Turns a best distance into a level by walking up the thresholds, and a level into a name by
 * table lookup or a percentage by multiplication.
 */
#include "menus/PlayerRank.h"

namespace menus {

namespace {
struct RankNames {
  const char* english;
  const char* arabic;
};
constexpr RankNames kNames[] = {
    {"AMATEUR", "هاوي"},  {"ROOKIE", "متدرب"}, {"EXPERIENCED", "خبير"},       {"PROFESSIONAL", "محترف"},
    {"MASTER", "لعيب"},   {"GURU", "زعيم"},    {"MASTER GURU", "سفاح"},
};
}  // namespace

int RankLevelOf(int bestDistance, const RankThresholds& thresholds) {
  for (int level = 1; level <= 6; ++level) {
    // With the default thresholds 300 still gives level 2, 301 gives level 3, and 1501 passes all
    // six tests and falls through to 7.
    if (bestDistance <= thresholds[static_cast<size_t>(level - 1)]) return level;
  }
  return 7;
}

std::string RankName(int level, int languageIndex) {
  if (level < 1 || level > 7) return {};
  const RankNames& names = kNames[level - 1];
  return languageIndex == 1 ? names.arabic : names.english;
}

int RankProgressPercent(int level) { return level * 14; }

}  // namespace menus

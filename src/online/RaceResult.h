#pragma once
// The result of an online race and the checks on the other phone's score
// message. Each phone decides once, when both scores are final: its own,
// frozen when its race ended, and the one the other phone sent when its
// race ended. Both phones compare the same two numbers, so they always show
// opposite results, or both a draw.
#include <string>

namespace race_result {

enum class Outcome { Win, Lose, Draw };

Outcome Decide(int localScore, int opponentScore);

// The longest opponent name kept (bytes, as the room service's nicknames).
inline constexpr std::size_t kMaxNameBytes = 32;

// A score message is taken when it comes from the owner of the opponent's
// player object, has a score of at least 0 and a name of bounded length,
// and no score was taken yet in this race.
struct ScoreMessage {
  int sender = 0;
  int score = 0;
  std::string name;
};
bool Acceptable(const ScoreMessage& message, int opponentOwner, bool alreadyTaken);

}  // namespace race_result

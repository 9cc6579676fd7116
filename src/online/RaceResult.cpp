/*
 * Settles a finished race by comparing two scores, and screens the opponent's score message
 * without keeping any state.
 */
#include "online/RaceResult.h"

namespace race_result {

Outcome Decide(int localScore, int opponentScore) {
  if (localScore > opponentScore) return Outcome::Win;
  if (localScore < opponentScore) return Outcome::Lose;
  return Outcome::Draw;
}

bool Acceptable(const ScoreMessage& message, int opponentOwner, bool alreadyTaken) {
  // An owner of 0 fails even against a default message, whose sender is also 0.
  return !alreadyTaken && opponentOwner != 0 && message.sender == opponentOwner && message.score >= 0 &&
         message.name.size() <= kMaxNameBytes;
}

}  // namespace race_result

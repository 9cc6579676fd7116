#pragma once
// Leaderboards: the best score of each player per board, listed from first
// place down, and each player's rank.
//
// A rank is 1 + the number of players with a higher score (equal scores
// share a rank); among equal scores the one reached first is listed first.
// Counting the rows above a player is too slow on a board of millions, so
// each board keeps an order-statistic index in `score_bands`, updated in
// the same transaction as the score: the number of players per score at
// four levels of coarseness (the score itself, and the score shifted right
// by 8, 16 and 24 bits). The players above a score are then the sum of at
// most 255 neighbouring cells on each level, whatever the board's size.

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "store/Storage.h"

namespace backend::store {

constexpr std::int64_t kHighestScore = 2147483647;

struct Record {
  std::string unnyId;
  std::string displayName;
  std::int64_t rank = 0;
  std::int64_t score = 0;
  std::string customData;
};

struct Standing {
  std::int64_t rank = 0;
  std::int64_t score = 0;
};

struct Submitted {
  Standing standing;
  bool best = false;  // this score raised the player's best
};

class Boards {
 public:
  explicit Boards(Storage& storage) : storage_(storage) {}

  // Keeps `score` (0..kHighestScore) when it beats the player's best.
  Submitted Submit(const std::string& gameId, const std::string& board, std::int64_t playerId, std::int64_t score,
                   const std::string& customData);
  // The first `limit` records, first place down; empty for an unknown board.
  std::vector<Record> Top(const std::string& gameId, const std::string& board, int limit);
  // The player's rank and best score, when the player has one on the board.
  std::optional<Standing> StandingOf(const std::string& gameId, const std::string& board, std::int64_t playerId);

 private:
  // `committed`: read outside a write transaction, so the id may be remembered.
  std::optional<std::int64_t> FindBoard(storage::Database& db, const std::string& gameId, const std::string& board,
                                        bool committed);
  std::int64_t BoardFor(storage::Database& db, const std::string& gameId, const std::string& board);

  Storage& storage_;
  std::mutex mutex_;
  std::unordered_map<std::string, std::int64_t> boardIds_;  // boards are never removed
};

}  // namespace backend::store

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
//
// The first page of each board (its first kPageSize records) is kept in
// memory. The board's page version (a cell of `score_bands`, see
// storage/Schema.h) is changed in the same transaction as every write that
// changes that page (a best score that lands on it, a rename of a player on
// the board), and a read checks it in the same statement that reads the
// player's standing; so a page is read afresh
// exactly when it changed, by whichever process sharing the database
// changed it.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "store/Storage.h"

namespace backend::store {

constexpr std::int64_t kHighestScore = 2147483647;
constexpr int kPageSize = 100;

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

// A board's first records, as read at one page version.
struct FirstPage {
  std::uint64_t version = 0;
  std::vector<Record> records;
};

// What a board's reader sees: its first page and the asking player's place.
struct BoardView {
  std::int64_t boardId = 0;
  std::shared_ptr<const FirstPage> page;  // the same object until the page changes
  std::optional<Standing> mine;           // when a player asked and has a score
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
  // The first page and, for `playerId`, the player's rank and best score:
  // one statement, and a second one only when the page changed. Nothing
  // for an unknown board.
  std::optional<BoardView> View(const std::string& gameId, const std::string& board,
                                std::optional<std::int64_t> playerId);
  // The first `limit` records, first place down, read afresh (any number,
  // for the operators); empty for an unknown board.
  std::vector<Record> Top(const std::string& gameId, const std::string& board, int limit);

 private:
  // `committed`: read outside a write transaction, so the id may be remembered.
  std::optional<std::int64_t> FindBoard(storage::Database& db, const std::string& gameId, const std::string& board,
                                        bool committed);
  std::int64_t BoardFor(storage::Database& db, const std::string& gameId, const std::string& board);
  std::vector<Record> ReadTop(storage::Database& db, std::int64_t boardId, int limit);

  Storage& storage_;
  std::mutex mutex_;
  std::unordered_map<std::string, std::int64_t> boardIds_;  // boards are never removed
  std::unordered_map<std::int64_t, std::shared_ptr<const FirstPage>> firstPages_;
};

// Raises the page version of every board `playerId` has a score on, inside
// the transaction that renames the player.
void NameChangedOnBoards(storage::Database& db, std::int64_t playerId);

}  // namespace backend::store

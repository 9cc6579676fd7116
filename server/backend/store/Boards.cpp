#include "store/Boards.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace backend::store {
namespace {

constexpr std::array<int, 4> kLevelShifts = {0, 8, 16, 24};
constexpr auto kPageFresh = std::chrono::seconds(1);

// Players with a score above `score`: on each level, the cells after the
// score's own cell that share its parent cell on the next level; on the
// top level, every cell after it.
storage::Database::Statement CountAbove(std::int64_t boardId, std::int64_t score) {
  storage::Params params{boardId};
  for (std::size_t level = 0; level < kLevelShifts.size(); ++level) {
    std::int64_t cell = score >> kLevelShifts[level];
    params.emplace_back(cell);
    params.emplace_back(level + 1 < kLevelShifts.size() ? (cell | 0xff) : kHighestScore);
  }
  return {"SELECT "
          "(SELECT COALESCE(SUM(players), 0) FROM score_bands WHERE board_id = $1 AND level = 0 AND bucket > $2 AND bucket <= $3) + "
          "(SELECT COALESCE(SUM(players), 0) FROM score_bands WHERE board_id = $1 AND level = 1 AND bucket > $4 AND bucket <= $5) + "
          "(SELECT COALESCE(SUM(players), 0) FROM score_bands WHERE board_id = $1 AND level = 2 AND bucket > $6 AND bucket <= $7) + "
          "(SELECT COALESCE(SUM(players), 0) FROM score_bands WHERE board_id = $1 AND level = 3 AND bucket > $8 AND bucket <= $9)",
          std::move(params)};
}

std::int64_t Count(const storage::Rows& rows) { return rows.empty() || rows[0].IsNull(0) ? 0 : rows[0].Int(0); }

std::int64_t PlayersAbove(storage::Database& db, std::int64_t boardId, std::int64_t score) {
  auto count = CountAbove(boardId, score);
  return Count(db.Run(count.sql, count.params));
}

// Moves one player in the index from `from` (none for a new player) to `to`.
// Cells are changed in a fixed order so that writers sharing a database
// never wait for each other in a circle.
void MoveInBands(storage::Database& db, std::int64_t boardId, std::optional<std::int64_t> from, std::int64_t to) {
  std::vector<std::tuple<std::int64_t, std::int64_t, std::int64_t>> changes;  // level, cell, delta
  for (std::size_t level = 0; level < kLevelShifts.size(); ++level) {
    std::int64_t toCell = to >> kLevelShifts[level];
    if (from && (*from >> kLevelShifts[level]) == toCell) continue;
    if (from) changes.emplace_back(level, *from >> kLevelShifts[level], -1);
    changes.emplace_back(level, toCell, +1);
  }
  std::sort(changes.begin(), changes.end());
  // One statement for all the cells (at most eight, all different); one
  // prepared text per number of cells.
  std::string sql = "INSERT INTO score_bands (board_id, level, bucket, players) VALUES ";
  storage::Params params{boardId};
  for (std::size_t i = 0; i < changes.size(); ++i) {
    auto [level, cell, delta] = changes[i];
    std::size_t n = params.size();
    sql += (i ? ", ($1, $" : "($1, $") + std::to_string(n + 1) + ", $" + std::to_string(n + 2) + ", $" +
           std::to_string(n + 3) + ")";
    params.insert(params.end(), {level, cell, delta});
  }
  sql += " ON CONFLICT (board_id, level, bucket) DO UPDATE SET players = score_bands.players + excluded.players";
  db.Send(sql, params);
}

}  // namespace

std::optional<std::int64_t> Boards::FindBoard(storage::Database& db, const std::string& gameId,
                                              const std::string& board, bool committed) {
  std::string key = gameId + ":" + board;
  {
    std::lock_guard lock(mutex_);
    if (auto found = boardIds_.find(key); found != boardIds_.end()) return found->second;
  }
  auto rows = db.Run("SELECT id FROM boards WHERE game_id = $1 AND name = $2", {gameId, board});
  if (rows.empty()) return std::nullopt;
  if (!committed) return rows[0].Int(0);  // may yet be rolled back: not remembered
  std::lock_guard lock(mutex_);
  return boardIds_.emplace(key, rows[0].Int(0)).first->second;
}

std::int64_t Boards::BoardFor(storage::Database& db, const std::string& gameId, const std::string& board) {
  if (auto id = FindBoard(db, gameId, board, false)) return *id;
  db.Run("INSERT INTO boards (game_id, name) VALUES ($1, $2) ON CONFLICT (game_id, name) DO NOTHING", {gameId, board});
  return db.RunInt("SELECT id FROM boards WHERE game_id = $1 AND name = $2", {gameId, board});
}

Submitted Boards::Submit(const std::string& gameId, const std::string& board, std::int64_t playerId,
                         std::int64_t score, const std::string& customData) {
  std::int64_t boardId = 0;
  Submitted submitted = storage_.writer().Write([&](storage::Database& db) {
    boardId = BoardFor(db, gameId, board);
    std::string select = "SELECT score FROM scores WHERE board_id = $1 AND player_id = $2";
    select += db.ForUpdate();
    // The player's row, locked, and the players above the new score in one
    // round trip. A player's own move never changes how many are above the
    // score it moves to, so the count read before the move is its rank.
    auto read = db.RunEach({{select, {boardId, playerId}}, CountAbove(boardId, score)});
    storage::Rows rows = std::move(read[0]);
    const std::int64_t above = Count(read[1]);
    if (rows.empty()) {
      // Another process may insert the same player's first score at once;
      // then this insert does nothing and the row is read again, locked.
      auto inserted = db.Run(
          "INSERT INTO scores (board_id, player_id, score, reached_at, custom_data) VALUES ($1, $2, $3, $4, $5) "
          "ON CONFLICT (board_id, player_id) DO NOTHING RETURNING score",
          {boardId, playerId, score, NowMicros(), customData});
      if (!inserted.empty()) {
        MoveInBands(db, boardId, std::nullopt, score);
        return Submitted{{1 + above, score}, true};
      }
      rows = db.Run(select, {boardId, playerId});
    }
    std::int64_t best = rows.at(0).Int(0);
    if (score <= best) return Submitted{{1 + PlayersAbove(db, boardId, best), best}, false};
    db.Send("UPDATE scores SET score = $1, reached_at = $2, custom_data = $3 WHERE board_id = $4 AND player_id = $5",
            {score, NowMicros(), customData, boardId, playerId});
    MoveInBands(db, boardId, best, score);
    return Submitted{{1 + above, score}, true};
  });
  std::lock_guard lock(mutex_);
  boardIds_.emplace(gameId + ":" + board, boardId);  // committed now: safe to remember
  if (submitted.best) ++versions_[boardId];          // the kept first page is out of date
  return submitted;
}

std::vector<Record> Boards::ReadTop(storage::Database& db, std::int64_t boardId, int limit) {
  std::vector<Record> records;
  auto rows = db.Run(
      "SELECT p.unny_id, p.name, s.score, s.custom_data FROM scores s JOIN players p ON p.id = s.player_id "
      "WHERE s.board_id = $1 ORDER BY s.score DESC, s.reached_at, s.player_id LIMIT $2",
      {boardId, std::int64_t{limit}});
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Record record{rows[i].Text(0), rows[i].Text(1), 0, rows[i].Int(2), rows[i].Text(3)};
    // The page starts at first place, so a rank is the place of the first
    // record with the same score.
    record.rank = (i > 0 && record.score == records.back().score) ? records.back().rank
                                                                    : static_cast<std::int64_t>(i) + 1;
    records.push_back(std::move(record));
  }
  return records;
}

std::vector<Record> Boards::Top(const std::string& gameId, const std::string& board, int limit) {
  return storage_.Read([&](storage::Database& db) {
    auto boardId = FindBoard(db, gameId, board, true);
    if (!boardId) return std::vector<Record>{};
    if (limit > kPageSize) return ReadTop(db, *boardId, limit);

    auto now = std::chrono::steady_clock::now();
    std::uint64_t version = 0, renames = 0;
    {
      std::lock_guard lock(mutex_);
      version = versions_[*boardId];
      renames = renames_;
      auto page = firstPages_.find(*boardId);
      if (page != firstPages_.end() && page->second.version == version && page->second.renames == renames &&
          now - page->second.readAt < kPageFresh) {
        const auto& kept = page->second.records;
        return std::vector<Record>(kept.begin(), kept.begin() + std::min<std::size_t>(limit, kept.size()));
      }
    }
    std::vector<Record> records = ReadTop(db, *boardId, kPageSize);
    std::lock_guard lock(mutex_);
    firstPages_[*boardId] = Page{version, renames, now, records};
    records.resize(std::min<std::size_t>(limit, records.size()));
    return records;
  });
}

void Boards::NameChanged() {
  std::lock_guard lock(mutex_);
  // Counted rather than cleared: a page being read right now would
  // otherwise be kept afterwards with the old name.
  ++renames_;
}

std::optional<Standing> Boards::StandingOf(const std::string& gameId, const std::string& board,
                                           std::int64_t playerId) {
  return storage_.Read([&](storage::Database& db) -> std::optional<Standing> {
    auto boardId = FindBoard(db, gameId, board, true);
    if (!boardId) return std::nullopt;
    auto rows = db.Run("SELECT score FROM scores WHERE board_id = $1 AND player_id = $2", {*boardId, playerId});
    if (rows.empty()) return std::nullopt;
    std::int64_t score = rows[0].Int(0);
    return Standing{1 + PlayersAbove(db, *boardId, score), score};
  });
}

}  // namespace backend::store
